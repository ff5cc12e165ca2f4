#include "builders/maps/drawing/lamp_row.h"

#include "engine/content/registration.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace skyrend {
namespace {

constexpr float kGlowRadius = 0.5f;  // m
constexpr float kLeastRadius = 3;    // pixels
constexpr float kDimming = 0.55f;    // of a glow that is drawn larger than it is

}  // namespace

COMPONENT(LampRow, BASE(Renderer), FIELDS(points, color));

std::shared_ptr<Material> LampRow::plainMaterial() const {
  return Library<Material>::get("materials/RunwayLamp");
}

Bounds LampRow::bounds() const {
  Bounds bounds;
  for (const Vec3 point : points) bounds.include(point, kGlowRadius);
  return bounds.transformed(object().matrix());
}

void LampRow::submit(DrawList& list) {
  if (!list.wants(bounds())) return;
  const Object& view = list.camera().object();
  for (const Vec3 point : points) {
    const Vec3 lamp = object().pointToWorld(point);
    const float radius = std::max(kGlowRadius, kLeastRadius * list.pixelSizeAt(lamp));
    // Lifted by its glow, which the ground would otherwise cut in half.
    list.addSprite(lamp + kUp * (radius / 2), view.right() * radius, view.up() * radius,
                   color.withAlpha(std::pow(kGlowRadius / radius, kDimming)));
  }
  list.addScratch(shownMaterial());
}

}  // namespace skyrend
