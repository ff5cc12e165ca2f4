/*
 * Stateless helpers for pilots that fly by hand: they look through an aim spot to the aircraft
 * behind it, pick targets, switch the autopilot's controls and turn an offset into stick
 * movements. A pilot calls takeStick before it applies a Stick of its own, and returnStick when
 * the autopilot is to fly again.
 */
#include "game/ai/piloting.h"

#include "engine/physics/physics.h"
#include "game/core/surroundings.h"
#include "game/flight/sim_plane_auto_pilot.h"

namespace skyrend {

bool isAimSpotOfItsAircraft(const Object& target) {
  return target.name() == "AimSpot" && target.parent();
}

Ref<Body> bodyOfTarget(const Object& target) {
  return isAimSpotOfItsAircraft(target) ? target.parent()->get<Body>() : target.get<Body>();
}

bool isOutOfTheFight(const Object& target) {
  return isDowned(target) || (target.parent() && isDowned(*target.parent()));
}

Ref<Object> nearestTagged(Vec3 centre, float range, LayerMask layers, Name tag) {
  Ref<Object> nearest;
  for (const Ref<Collider> found : Physics::overlapSphere(centre, range, layers)) {
    // The gap runs to the object's position, not to the collider's surface, so a large object that
    // merely reaches into the sphere can still be out of range. Each find shrinks the range, and
    // at equal gaps the first stays.
    const float gap = distance(centre, found->object().position());
    if (found->tag() != tag || gap >= range) continue;
    range = gap;
    nearest = found->object();
  }
  return nearest;
}

void takeStick(SimPlaneAutoPilot& autopilot) {
  autopilot.enable_AutoThrottle = true;
  autopilot.headingLCK = autopilot.enableAileronControl = autopilot.enableElevatorControl = false;
  autopilot.maxBankAngle = 360;
}

// The heading lock and the bank limit stay as takeStick left them, so the caller sets those it
// needs.
void returnStick(SimPlaneAutoPilot& autopilot) {
  autopilot.enable_AutoThrottle = true;
  autopilot.enableAileronControl = autopilot.enableElevatorControl = true;
}

float eagerness(float firingRange, float targetDistance) {
  constexpr float kMost = 1.5f;
  // With guns of 500 m this gives 1 from 1000 m outwards, 1.25 at 800 m and the full 1.5 from
  // about 667 m inwards.
  return targetDistance > 0 ? clamp(2 * firingRange / targetDistance, 1, kMost) : kMost;
}

Stick stickTowards(Vec3 steering, float targetDistance, float skill, float rollGain,
                   float pitchGain) {
  if (targetDistance <= 0) return {};
  // Dividing by the distance leaves the direction alone, so a far target does not move the stick
  // more than a near one. A point 100 m up at 1000 m, with skill 1 and pitch gain 5, gives an
  // elevator of -0.5.
  const Vec3 error = steering * (skill / targetDistance);
  // Skill counts twice, in the error and in this limit. The aileron has no limit here.
  const float mostPull = 1.5f * skill;
  return {error.x * rollGain, clamp(-error.y * pitchGain, -mostPull, mostPull)};
}

}  // namespace skyrend
