/*
 * Three small per-aircraft helpers that do not call one another: one shows a weapon set on
 * request, one moves an aim point each frame by its aircraft's speed, and one pushes a stalled
 * aircraft's nose down each physics step. The last two do nothing without an aircraft.
 */
#include "game/ai/pilot_aids.h"

#include "engine/physics/body.h"
#include "game/ai/piloting.h"
#include "game/combat/weapons_manager.h"
#include "game/core/show.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {

COMPONENT(WeaponManager_AI, FIELDS(weaponManagers), MESSAGES(SetAIWeapon));

void WeaponManager_AI::SetAIWeapon(int index) {
  // An index outside the list is ignored. Sets shown earlier are not hidden here.
  if (index >= 0 && index < std::ssize(weaponManagers)) show(weaponManagers[index], true);
}

COMPONENT(AimSpotScript, FIELDS(simAircraft, fwdFactor, rightFactor, upFactor));

void AimSpotScript::onFrame() {
  if (!simAircraft) return;
  // Metres per second times seconds gives metres: at 150 m/s forwards and a fwdFactor of 1, the
  // spot lies 150 m ahead.
  object().setLocalPosition(simAircraft->vFuseGndSpeedLocal *
                            Vec3(rightFactor, upFactor, fwdFactor));
}

COMPONENT(StallNoseDrop, FIELDS(aircraft));

void StallNoseDrop::onStep() {
  constexpr float kAirborne = 50;     // m
  constexpr float kDiving = -20;      // degrees
  constexpr float kFallRate = 0.6f;   // rad/s
  constexpr float kAcceleration = 3;  // rad/s²
  if (!aircraft || aircraft->fwdAirspeed >= aircraft->stallSpeed) return;
  if (aircraft->pitchAngle < kDiving || aircraft->altitudeAGL < kAirborne) return;
  // Turning about this axis carries the nose towards the ground, whatever the bank.
  const Vec3 axis = normalized(cross(object().forward(), -kUp));
  Vec3& spin = aircraft->myRigid->angularVelocity;
  // Pushes only while the nose falls slower than kFallRate. From rest that takes about 0.2 s (0.6
  // / 3), and a faster fall is left alone.
  if (dot(spin, axis) < kFallRate) spin += axis * (kAcceleration * Clock::kStep);
}

}  // namespace skyrend
