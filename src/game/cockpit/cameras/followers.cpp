#include "game/cockpit/cameras/followers.h"

#include "engine/render/camera.h"
#include "game/cockpit/hud/hud_projection.h"
#include "game/core/marked_spot.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {

constexpr float kLongestStep = 200;  // m; beyond it the origin has shifted

COMPONENT(SmoothFollowCS, FIELDS(targetTag, target, hardMountMode, isFollowing), ORDER(50));
COMPONENT(SmoothFollowCSharp,
          FIELDS(target, lookAtTarget, targetTag, lookAtTargetTag, useTargetParent, distance,
                 height, heightDamping, rotationDamping),
          ORDER(50));
COMPONENT(CameraTailGuideController,
          FIELDS(targetTag, target, acf, tAimSpot, factor, smooth, keepInSight, eye), ORDER(50));

void SmoothFollowCS::onStep() {
  if (!hardMountMode) follow();
}

void SmoothFollowCS::onFrame() {
  if (hardMountMode && Clock::delta() > 0) follow();
}

void SmoothFollowCS::follow() {
  if (!target && !targetTag.empty()) target = Scene::findTagged(targetTag);
  if (!target || !isFollowing) return lastPosition_.reset();
  const Vec3 position = target->position();
  const Vec3 step = position - lastPosition_.value_or(position);
  if (length(step) < kLongestStep) lead_ = step;
  object().setPosition(position + lead_);
  lastPosition_ = position;
}

void SmoothFollowCSharp::onStep() {
  if (!target) {
    target = Scene::findTagged(targetTag);
    if (target && useTargetParent) target = target->parent();
  }
  if (!lookAtTarget) lookAtTarget = Scene::findTagged(lookAtTargetTag);
  if (!target || !lookAtTarget) return;
  const float yaw =
      blendAngle(object().euler().y, target->euler().y, rotationDamping * Clock::kStep);
  Vec3 place = target->position() - fromEuler(0, yaw, 0) * kForward * distance;
  place.y = blend(object().position().y, place.y + height, heightDamping * Clock::kStep);
  object().setPosition(place);
  object().lookAt(lookAtTarget->position());
}

void CameraTailGuideController::onFrame() {
  if (!target) target = Scene::findTagged(targetTag);
  if (target && !acf) acf = target->getBelow<SimAircraft>();
  if (!target || !acf) return;
  object().setPose(target->position(), target->rotation());
  const float lookUp = lookUpForSight();
  const Vec3 wanted = Vec3(acf->vFuseAngularLocal.x * factor + swingForSight(lookUp), 0, 0);
  const float fraction = Clock::delta() * smooth;
  tilt_ = blend(tilt_, wanted, fraction);
  tAimSpot->setLocalEuler(tilt_);
  lookUp_ = blend(lookUp_, lookUp, fraction);
  if (eye) eye->setLocalEuler({-lookUp_, 0, 0});
}

float CameraTailGuideController::wantedSwing() const {
  if (!keepInSight || !keepInSight->active()) return 0;
  // Where the dive overshoots, the spot that the player dives on lies nearer than the mark, and so
  // farther below the nose.
  float swing = swingFor(*keepInSight);
  for (const Ref<MarkedSpot> spot : Scene::all<MarkedSpot>())
    swing = std::max(swing, swingFor(spot->object()));
  return swing;
}

float CameraTailGuideController::swingForSight(float lookUp) const {
  constexpr float kMostSwing = 40;  // degrees
  return std::min({wantedSwing(), kMostSwing, swingKeepingTheGunsight() + lookUp});
}

float CameraTailGuideController::lookUpForSight() const {
  // The middle of the aircraft stays this far inside the bottom of the picture.
  constexpr float kAircraftInside = 4;  // degrees
  const Ref<Camera> camera = Camera::main();
  if (!eye || !camera) return 0;
  const Vec3 seat = eye->localPosition();
  const float aircraftBelow = atan2Deg(seat.y, -seat.z);
  const float mostLookUp = camera->fieldOfView / 2 - aircraftBelow - kAircraftInside;
  return clamp(wantedSwing() - swingKeepingTheGunsight(), 0.f, std::max(mostLookUp, 0.f));
}

float CameraTailGuideController::swingFor(const Object& point) const {
  // A chase camera looks down on its aircraft from some 13 degrees above it, and the aircraft
  // covers what lies some 5 to 20 degrees below its nose. The swing raises the point to this far
  // below the middle of the picture.
  constexpr float kClearBelowNose = 2;  // degrees
  // Farther below, the point would lie off the picture at any swing, as in level flight.
  constexpr float kFarthestBelow = 40;  // degrees
  const Vec3 local = target->pointToLocal(point.position());
  const float below = atan2Deg(-local.y, local.z);
  if (local.z <= 0 || below > kFarthestBelow) return 0;
  return std::max(below - kClearBelowNose, 0.f);
}

float CameraTailGuideController::swingKeepingTheGunsight() {
  // The camera looks along the swung nose, and so the guns' aim rises in the picture by the swing.
  constexpr float kSightMargin = 1;  // degrees inside where the HUD stops drawing the gunsight
  const Ref<Camera> camera = Camera::main();
  if (!camera) return 0;
  const float halfHeight = tanDeg(camera->fieldOfView / 2);
  return atan2Deg(2 * kReticleReach * halfHeight, 1) - kSightMargin;
}

}  // namespace skyrend
