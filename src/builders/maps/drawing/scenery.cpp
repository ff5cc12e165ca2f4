/*
 * Keeps a plot's instances only while it is near a camera. Each submission first drops plots
 * unneeded for 10 s, then goes over the tile's squares, fills those in reach through the kit's
 * `populate`, and adds them to the list. Plots stay in map coordinates, and one matrix moves them
 * all into the world.
 */
#include "builders/maps/drawing/scenery.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_settings.h"
#include "game/core/settings/global_graphics.h"

namespace skyrend {
namespace {

constexpr double kKeptFor = 10;   // s
constexpr float kHighest = 5000;  // m

}  // namespace

COMPONENT(SceneryRenderer, BASE(Renderer), FIELDS(kit, area));

Bounds SceneryRenderer::bounds() const {
  return Bounds::around(object().position(),
                        Vec3(area.width / 2, kHighest, area.height / 2) + kit->stray);
}

SceneryRenderer::Plot& SceneryRenderer::plotAt(int index, Rect square) {
  const auto [entry, added] = plots_.try_emplace(index);
  Plot& plot = entry->second;
  // A plot where nothing stands is kept as well, so it is not worked out again each frame.
  if (added) {
    plot.instances.list = kit->populate(square);
    plot.bounds = plot.instances.boundsWith(kit->mesh);
  }
  plot.lastNeeded = Clock::unscaled();
  return plot;
}

void SceneryRenderer::submit(DrawList& list) {
  std::erase_if(plots_, [](const auto& entry) {
    return Clock::unscaled() - entry.second.lastNeeded > kKeptFor;
  });
  // Less visibility is the camera's to enforce; more would be lost without this.
  const float farSight =
      std::max(GlobalGraphics::visibility / GlobalGraphics::kUsualVisibility, 1.f);
  const float reach = std::min(kit->reach * RenderSettings::quality().detail * farSight,
                               list.camera().cullDistance(object().layer()));
  if (list.camera().orthographic || bounds().distanceTo(list.eye()) > reach) return;
  kit->material.setNumber("_Reach", reach);

  const Vec3 mapOrigin = object().position() - Vec3(area.center().x, 0, area.center().y);
  const Mat4 model = glm::translate(Mat4(1), mapOrigin);
  const Vec3 eye = list.eye() - mapOrigin;
  const float side = kit->plotSize;
  // Takes the area to be square and a whole number of plots wide.
  const int across = roundToInt(area.width / side);
  for (int i = 0; i < across * across; ++i) {
    const Vec2 corner = area.corner() + Vec2(i % across, i / across) * side;
    // How far the eye is outside the square on each axis: with a side of 400, an eye 500 m past
    // the corner gives 500 - 200 - 200 = 100.
    const Vec2 beyond = glm::max(glm::abs(Vec2(eye.x, eye.z) - corner - side / 2) - side / 2, 0.f);
    // Things may stand up to `stray` outside the square, so this test is wider than the one on the
    // plot's real bounds below.
    if (length(beyond) > reach + kit->stray) continue;
    const Plot& plot = plotAt(i, {corner.x, corner.y, side, side});
    if (plot.bounds.empty() || plot.bounds.distanceTo(eye) > reach) continue;
    list.add(
        {&kit->mesh, &kit->material, model, plot.bounds.transformed(model), &plot.instances, true});
  }
}

}  // namespace skyrend
