/*
 * Each frame the gunner's current target is turned into a yaw and a pitch as seen from this
 * object, held within the joint limits and eased into the two joints. The follower joints then
 * take the same local rotation. Without a target the joints stay where they are.
 */
#include "game/combat/turrets/sim_sam_pod_controller.h"

#include "engine/physics/body.h"
#include "game/combat/aiming.h"
#include "game/combat/turrets/ai_gunner.h"

namespace skyrend {

namespace {

void slew(Object& joint, int axis, float angle, float fraction,
          const std::vector<Ref<Object>>& followers) {
  setLocalAngle(joint, axis, blendAngle(joint.localEuler()[axis], angle, fraction));
  for (const Ref<Object> follower : followers) {
    if (follower) follower->setLocalRotation(joint.localRotation());
  }
}

}  // namespace

COMPONENT(SimSAMpod_controller,
          FIELDS(myRigid, aiGunner, myTarget, tYaw, tPitch, tYaws, tPitchs, maxPitch, minPitch,
                 maxYaw, minYaw, turnSpeed, calcLeadTime));

void SimSAMpod_controller::onFrame() {
  myTarget = aiGunner ? aiGunner->myTarget : nullptr;
  if (!myTarget || !tYaw) return;
  const Bearing bearing = bearingOf(object(), aimPoint());
  const float fraction = Clock::delta() * turnSpeed;
  slew(*tYaw, kYawAxis, clamp(bearing.yaw, minYaw, maxYaw), fraction, tYaws);
  if (!tPitch) return;
  // signedAngle brings the limits into the signed range: the defaults 290 and 350 become -70 and
  // -10, so a target 5 degrees above level still leaves the rails at -10.
  const float pitch = clamp(bearing.pitch, signedAngle(minPitch), signedAngle(maxPitch));
  slew(*tPitch, kPitchAxis, pitch, fraction, tPitchs);
}

Vec3 SimSAMpod_controller::aimPoint() const {
  const Ref<Body> body = myTarget->get<Body>();
  if (!calcLeadTime || !body) return myTarget->position();
  return interceptPoint(object().position(), myRigid ? myRigid->velocity : Vec3(), *body);
}

}  // namespace skyrend
