/*
 * Casts rays straight down to find the surface under an object and sets the object's pose from the
 * hit. SnapOnTerrain chooses between an air start and a set-down in onStart; the GameStart and
 * GameRestart messages go directly to SnapOn and skip that choice. The two simple components do no
 * more than call standOnSurface() with their own surfaces.
 */
#include "game/core/behaviours/snaps.h"

#include "engine/core.h"
#include "engine/physics/physics.h"
#include "game/core/behaviours/markers.h"
#include "game/core/controls/cockpit_panel.h"
#include "game/core/layers.h"
#include "game/core/vehicle/air.h"

namespace skyrend {
namespace {

constexpr float kAirStartHeight = 50;  // m
constexpr float kProbeRange = 50000;   // m
constexpr float kSnapRange = 100000;   // m
constexpr float kSettlingTime = 4;     // s that others than the player wait for the scenery

// A vehicle set down on the land has its origin on the surface, or a little below it as it
// settles, and a ray from there may slip under the land and find the sea far below: the probes
// start a little higher.
constexpr float kProbeLift = 1;  // m

// The object's up axis is turned onto the surface normal and its old rotation is dropped, so a
// caller that needs the heading must save it first. A miss leaves the pose alone.
std::optional<RayHit> standOnSurface(Object& object, LayerMask surfaces, float height = 0) {
  const auto hit =
      Physics::raycast(object.position() + kUp * kProbeLift, -kUp, kSnapRange, surfaces);
  if (hit) object.setPose(hit->point + kUp * height, rotationBetween(kUp, hit->normal));
  return hit;
}

void setPlayerThrottle(float throttle) {
  if (const auto panel = CockpitPanel::find()) panel->setThrottle(throttle);
}

}  // namespace

COMPONENT(SnapOnTerrain,
          FIELDS(offset, startForwardSpeed, trimmedStart, startThrottles, allowsAirStart),
          MESSAGES(SnapOn, GameStart, GameRestart, LateGearUp));

void SnapOnTerrain::onStart() {
  const auto ground = Physics::raycast(object().position() + kUp * kProbeLift, -kUp,
                                       kProbeRange + kProbeLift, layers::kGroundMask);
  // The ray starts kProbeLift above the origin, so that metre comes off again: a hit at 301 m
  // means a height of 300 m.
  const float height = ground ? ground->distance - kProbeLift : 0;
  // No ground in range leads to a set-down, and so does a height of exactly 50 m.
  if (allowsAirStart && ground && height > kAirStartHeight) {
    startInTheAir(height);
  } else if (isPlayer()) {
    setPlayerThrottle(0);
    SnapOn();
  } else {
    callAfter("SnapOn", kSettlingTime);
  }
}

void SnapOnTerrain::startInTheAir(float height) {
  if (const Ref<Body> body = get<Body>()) {
    // Lift goes with density times speed squared, hence the root: at a quarter of the sea-level
    // density the trimmed speed doubles. Untrimmed, 100 m/s becomes 120 m/s at 2000 m.
    const float speed =
        trimmedStart ? startForwardSpeed * std::sqrt(Air::at(0).density / Air::at(height).density)
                     : startForwardSpeed + height / 100;
    body->velocity = object().forward() * speed;
  }
  if (isPlayer()) setPlayerThrottle(throttleAt(height));
  callAfter("LateGearUp", 1);
}

float SnapOnTerrain::throttleAt(float height) const {
  constexpr float kHalf = 0.5f;
  if (startThrottles.empty()) return kHalf;
  // Needs the points in rising order of x. With (0, 0.4) and (1000, 0.6), a height of 500 blends
  // to 0.5; outside the points the nearest end value holds.
  const auto next = std::ranges::find_if(startThrottles, [&](Vec2 p) { return p.x > height; });
  if (next == startThrottles.begin()) return next->y;
  if (next == startThrottles.end()) return startThrottles.back().y;
  const Vec2 last = *(next - 1);
  return blend(last.y, next->y, fractionOf(last.x, next->x, height));
}

void SnapOnTerrain::LateGearUp() {
  broadcast("ToggleGear");
  broadcast("RetractFlaps");
  broadcast("RePair");
}

void SnapOnTerrain::SnapOn() {
  const float heading = object().euler().y;
  const auto hit = standOnSurface(object(), layers::kSurfaceMask, kClearance - offset.y);
  if (!hit || !isPlayer()) return;

  const Vec3 tilt = object().euler();
  // Pitch and roll come from the surface, the heading from before the snap.
  object().setEuler({tilt.x, heading, tilt.z});
  const Ref<RigidCrossRef> deck = hit->collider->get<RigidCrossRef>();
  const Ref<Body> body = get<Body>();
  if (deck && deck->targetRigid && body) body->velocity = deck->targetRigid->velocity;
}

COMPONENT(SnapOnSimple, FIELDS(snapLayer));

void SnapOnSimple::onEnable() { standOnSurface(object(), snapLayer); }

COMPONENT(SnapOnTerrainSimple, FIELDS(execute));

void SnapOnTerrainSimple::onFrame() {
  if (std::exchange(execute, false)) standOnSurface(object(), layers::kSurfaceMask);
}

}  // namespace skyrend
