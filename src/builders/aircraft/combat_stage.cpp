/*
 * Gives a display aircraft just gun barrels, turret models and display loadouts; others get
 * turrets, loadouts, damage model and crew, then spareOwnHull last.
 */
#include "builders/aircraft/combat/combat_build.h"
#include "builders/weapons/weapon_mounts.h"

namespace skyrend {

void combatStage(AircraftBuild& aircraft) {
  CombatBuild build(aircraft);
  addGunBarrels(build);
  if (aircraft.isDisplay()) {
    for (const TurretSheet& turret : build.armament.turrets) addTurretModel(build, turret);
    addDisplayLoadouts(build);
    return;
  }
  addTurrets(build);
  addLoadouts(build);
  addDamageModel(build);
  addCrew(build);
  spareOwnHull(build);
}

}  // namespace skyrend
