#include "game/cockpit/cameras/own_aircraft_veil.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "game/core/layers.h"

namespace skyrend {

COMPONENT(OwnAircraftVeil, FIELDS(boxes));

void OwnAircraftVeil::onEnable() {
  veil_.emplace([this](Vec3 eye, Vec3 point) { return hides(eye, point); });
}

void OwnAircraftVeil::onDisable() { veil_.reset(); }

bool OwnAircraftVeil::hides(Vec3 eye, Vec3 point) const {
  const Ref<Camera> camera = Camera::main();
  if (!camera || camera->object().layer() == layers::kCockpit) return false;
  const Vec3 from = object().pointToLocal(eye);
  const Vec3 to = object().pointToLocal(point);
  const float length = distance(from, to);
  if (length <= 0) return false;
  const Ray sight{from, (to - from) / length};
  // A point on the skin or within it is the aircraft's own, and shows.
  constexpr float kOnTheSkin = 0.5f;  // m
  return std::ranges::any_of(boxes, [&](const Bounds& box) {
    if (box.distanceTo(from) <= 0 || box.grown(kOnTheSkin).distanceTo(to) <= 0) return false;
    return box.clip(sight, length).has_value();
  });
}

}  // namespace skyrend
