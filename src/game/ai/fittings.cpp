/*
 * Switches on an AI weapon manager by message, and moves an aiming spot with the aircraft's speed.
 */
#include "game/ai/fittings.h"

#include "game/ai/piloting.h"
#include "game/combat/weapons_manager.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {

COMPONENT(WeaponManager_AI, FIELDS(weaponManagers), MESSAGES(SetAIWeapon));

void WeaponManager_AI::SetAIWeapon(int index) {
  // An index out of range is ignored; managers already running stay on.
  if (index >= 0 && index < std::ssize(weaponManagers)) setRunning(weaponManagers[index], true);
}

COMPONENT(AimSpotScript, FIELDS(simAircraft, fwdFactor, rightFactor, upFactor));

void AimSpotScript::onFrame() {
  if (!simAircraft) return;
  // Scaled axis by axis: 100 forwards with fwdFactor 2 puts the spot at z 200.
  object().setLocalPosition(simAircraft->vFuseGndSpeedLocal *
                            Vec3(rightFactor, upFactor, fwdFactor));
}

}  // namespace skyrend
