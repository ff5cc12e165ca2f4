/*
 * Shared helpers for ground vehicles: a start-up step that fixes the speed limit and links the
 * cockpit, a speed readout, and functions in `tracks` that turn a demand into motor settings on
 * each hinge. The drive classes call startDriving() once, then showSpeed() after they have set
 * speed.
 */
#include "game/flight/ground/ground_drive.h"

#include "engine/physics/joints.h"
#include "engine/ui/text.h"
#include "game/core/controls/cockpit_panel.h"
#include "game/core/vehicle/terrain_friction.h"

namespace skyrend {

COMPONENT(GroundDrive,
          FIELDS(mainRig, tCG, maxSpeed_ms, speed_unit, conv_factor, speed, throttle, x));

void GroundDrive::startDriving() {
  if (tCG) mainRig->centerOfMass = tCG->localPosition();
  // Not repeatable: a second call would halve the limit again. The default 13 becomes 6.5 m/s.
  maxSpeed_ms *= 0.5f;
  cockpit.connect();
  if (cockpit.panel && cockpit.panel->textSPEEDUnit)
    cockpit.panel->textSPEEDUnit->setText(speed_unit);
}

void GroundDrive::showSpeed() const {
  if (!cockpit.panel || !cockpit.panel->textSPEED) return;
  cockpit.panel->textSPEED->setText(std::to_string(roundToInt(speed * conv_factor)));
}

float GroundDrive::terrainFactor() {
  const auto terrain = Scene::first<TerrainPhysicsFriction>();
  return terrain ? terrain->terrainPhysicsFrictionFactor : 1;
}

namespace tracks {

// The cap lies above the limit, so a comparison with maxSpeed can still come out as too fast: with
// a limit of 6.5 the result reaches at most 16.5.
float speedOf(const Body& hull, float maxSpeed) { return std::min(hull.speed(), maxSpeed + 10); }

float wheelRate(float maxWheelVelocity, bool reversing, bool tooFast) {
  return maxWheelVelocity * (reversing ? 0.5f : 1) * (tooFast ? 0.75f : 1);
}

void drive(const std::vector<Ref<HingeJoint>>& wheels, float rate, float motorForce, float speed) {
  constexpr float kLockingSpeed = 2;  // m/s
  for (const Ref<HingeJoint> wheel : wheels) {
    if (!wheel) continue;
    wheel->useLimits = rate == 0 && speed < kLockingSpeed;
    wheel->targetVelocity = rate;
    wheel->motorForce = motorForce;
  }
}

}  // namespace tracks
}  // namespace skyrend
