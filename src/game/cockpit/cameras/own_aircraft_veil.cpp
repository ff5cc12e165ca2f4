#include "game/cockpit/cameras/own_aircraft_veil.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "game/cockpit/hud/hud_projection.h"
#include "game/core/layers.h"

namespace skyrend {

COMPONENT(OwnAircraftVeil, FIELDS(boxes));

void OwnAircraftVeil::onEnable() {
  veil_.emplace([this](Vec3 eye, Vec3 point) { return hides(eye, point); });
}

void OwnAircraftVeil::onDisable() { veil_.reset(); }

bool OwnAircraftVeil::hides(Vec3 eye, Vec3 point) const {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return false;
  if (camera->object().layer() == layers::kCockpit && behindThePanel(*camera, eye, point)) {
    return true;
  }
  const Vec3 from = object().pointToLocal(eye);
  const Vec3 to = object().pointToLocal(point);
  const float length = distance(from, to);
  if (length <= 0) return false;
  const Ray sight{from, (to - from) / length};
  // A point on the skin or within it is the aircraft's own, and shows. A box round the eye, as
  // the cockpit's own piece of the fuselage from the pilot's seat, he looks out of.
  constexpr float kOnTheSkin = 0.5f;  // m
  return std::ranges::any_of(boxes, [&](const Bounds& box) {
    if (box.distanceTo(from) <= 0 || box.grown(kOnTheSkin).distanceTo(to) <= 0) return false;
    return box.clip(sight, length).has_value();
  });
}

bool OwnAircraftVeil::behindThePanel(const Camera& camera, Vec3 eye, Vec3 point) {
  // The panel lies within arm's reach; what is as near lies in the cockpit with it.
  constexpr float kBeyondThePanel = 2;  // m
  if (distance(eye, point) <= kBeyondThePanel) return false;
  const std::optional<Rect> panel = ownVehicleInView();
  if (!panel) return false;
  const Vec3 seen = camera.worldToScreen(point);
  if (!(seen.z > 0)) return false;
  return panel->contains({seen.x, Screen::size().y - seen.y});
}

}  // namespace skyrend
