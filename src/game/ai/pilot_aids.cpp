#include "game/ai/pilot_aids.h"

#include "game/ai/piloting.h"
#include "game/combat/weapons_manager.h"
#include "game/core/show.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {

COMPONENT(WeaponManager_AI, FIELDS(weaponManagers), MESSAGES(SetAIWeapon));

void WeaponManager_AI::SetAIWeapon(int index) {
  if (index >= 0 && index < std::ssize(weaponManagers)) show(weaponManagers[index], true);
}

COMPONENT(AimSpotScript, FIELDS(simAircraft, fwdFactor, rightFactor, upFactor));

void AimSpotScript::onFrame() {
  if (!simAircraft) return;
  object().setLocalPosition(simAircraft->vFuseGndSpeedLocal *
                            Vec3(rightFactor, upFactor, fwdFactor));
}

}  // namespace skyrend
