/*
 * Builds one camera's list of draws. gather() sets the camera's measures, empties the list, then
 * lets the renderers in range submit themselves, which may call back into add(), addSprite() and
 * addScratch(). Those depend on the layer and cull distance that gather() sets before each
 * renderer. Sorting comes last, so the list is in drawing order only once gather() returns.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"

namespace skyrend {
namespace {

// A wing seen edge-on, or a fuselage far off, is thinner than a pixel: its triangles would fall
// between the pixels' centres, and an aircraft at gun range would be a speck.
constexpr float kThinnestSurface = 1.2f;  // pixels
constexpr float kLargestSwollen = 80;     // m across: vehicles, buildings, trees; not the land

}  // namespace

void DrawList::gather(const Camera& camera, float shadowReach) {
  camera_ = &camera;
  frustum_ = camera.frustum();
  eye_ = camera.object().position();
  const float resolution = camera.target ? 1 : RenderSettings::quality().resolution;
  // If half the view is 0.5 m high at 1 m, 1000 rows give 0.001 m of pixel for each metre away, so
  // 2 m at 2000 m. Swelling is then 0.0006, or 1.2 m to either side at that distance.
  pixelSize_ = 2 * camera.halfExtent(1).y / (camera.pixelRect().height * resolution);
  swelling_ = camera.orthographic ? 0 : kThinnestSurface / 2 * pixelSize_;
  shadowReach_ = shadowReach;
  draws_.clear();
  scratch_.vertices.clear();
  scratch_.indices.clear();
  scratch_.changed();
  scratchIndicesUsed_ = scratchVerticesUsed_ = 0;

  for (Renderer* renderer : Renderer::all()) {
    const Object& object = renderer->object();
    layer_ = object.layer();
    if (!(camera.layers & layerBit(layer_))) continue;
    const float away = detailDistance(distance(eye_, object.position()));
    // The near end belongs to the range and the far end does not, so levels of detail whose ranges
    // meet are never drawn together.
    if (away < renderer->minDistance || away >= renderer->maxDistance) continue;
    cullDistance_ = camera.cullDistance(layer_);
    renderer->guarded([&] { renderer->submit(*this); });
  }
  layer_ = 0;
  cullDistance_ = kInfinity;
  sort();
}

float DrawList::detailDistance(float distance) const {
  return camera_->orthographic ? 2 * camera_->orthographicSize : distance;
}

float DrawList::pixelSizeAt(Vec3 point) const {
  return camera_->orthographic ? pixelSize_ : pixelSize_ * distance(eye_, point);
}

// The shadow reach counts in all directions, because something behind the eye can still throw a
// shadow into view. The cull distance limits shadow casters too.
bool DrawList::wants(const Bounds& bounds) const {
  const float away = bounds.distanceTo(eye_);
  return away <= cullDistance_ && (away < shadowReach_ || frustum_.touches(bounds));
}

void DrawList::add(Draw draw) {
  if (!wants(draw.bounds)) return;
  draw.inView = frustum_.touches(draw.bounds);
  draw.castsShadow = draw.castsShadow && !draw.material->seeThrough();
  // A count of zero stands for the whole mesh. It is filled in before the next test, so that only
  // an empty mesh is dropped for its count.
  if (draw.indexCount == 0) draw.indexCount = static_cast<std::uint32_t>(draw.mesh->indices.size());
  if ((!draw.inView && !draw.castsShadow) || draw.indexCount == 0) return;
  draw.layer = layer_;
  draw.distance = distance(eye_, draw.bounds.center());
  if (length(draw.bounds.size()) < kLargestSwollen) draw.swelling = swelling_;
  draws_.push_back(draw);
}

void DrawList::addSprite(Vec3 center, Vec3 right, Vec3 up, Color color, Rect uv) {
  const Vec2 low = uv.corner();
  const Vec2 high = low + uv.size();
  const std::uint32_t first = scratch_.add({center - right + up, kUp, low, color});
  scratch_.add({center + right + up, kUp, {high.x, low.y}, color});
  scratch_.add({center + right - up, kUp, high, color});
  scratch_.add({center - right - up, kUp, {low.x, high.y}, color});
  scratch_.addQuad(first, first + 1, first + 2, first + 3);
}

// All scratch draws share one mesh and differ in their range of indices: if the first call took
// 12, the next starts at 12. The counters move on even when add() culls the draw.
void DrawList::addScratch(const Material& material) {
  Draw draw{.mesh = &scratch_, .material = &material, .firstIndex = scratchIndicesUsed_};
  for (; scratchVerticesUsed_ < scratch_.vertices.size(); ++scratchVerticesUsed_) {
    draw.bounds.include(scratch_.vertices[scratchVerticesUsed_].position);
  }
  scratchIndicesUsed_ = static_cast<std::uint32_t>(scratch_.indices.size());
  draw.indexCount = scratchIndicesUsed_ - draw.firstIndex;
  // add() would take a count of zero for the whole mesh, so an empty range must not reach it.
  if (draw.indexCount > 0) add(draw);
}

// Solid things go near to far, so that what they hide is never shaded.
void DrawList::sort() {
  // False sorts before true, so solid things come first, then the material's order decides, then
  // distance. Negating it puts see-through things far to near, as blending needs. Equal draws keep
  // the order in which they were submitted.
  std::ranges::stable_sort(draws_, {}, [](const Draw& draw) {
    const bool seeThrough = draw.material->seeThrough();
    return std::tuple(seeThrough, draw.material->order,
                      seeThrough ? -draw.distance : draw.distance);
  });
}

}  // namespace skyrend
