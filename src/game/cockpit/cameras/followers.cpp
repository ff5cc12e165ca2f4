#include "game/cockpit/cameras/followers.h"

#include "game/flight/sim_aircraft.h"

namespace skyrend {

constexpr float kLongestStep = 200;  // m; beyond it the origin has shifted

COMPONENT(SmoothFollowCS, FIELDS(targetTag, target, hardMountMode, isFollowing), ORDER(50));
COMPONENT(SmoothFollowCSharp,
          FIELDS(target, lookAtTarget, targetTag, lookAtTargetTag, useTargetParent, distance,
                 height, heightDamping, rotationDamping),
          ORDER(50));
COMPONENT(CameraTailGuideController,
          FIELDS(targetTag, target, acf, tAimSpot, factor, rollFactor, smooth), ORDER(50));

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
  tilt_ =
      blend(tilt_, acf->vFuseAngularLocal * Vec3(factor, 0, rollFactor), Clock::delta() * smooth);
  tAimSpot->setLocalEuler(tilt_);
}

}  // namespace skyrend
