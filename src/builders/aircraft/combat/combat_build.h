#pragma once

#include "builders/aircraft/aircraft_build.h"
#include "builders/weapons/combatant.h"

namespace skyrend {

class GunTurretAIController;
class WeaponsManager;

/// An aircraft in the combat stage.
struct CombatBuild : Combatant {
  explicit CombatBuild(AircraftBuild& aircraft)
      : Combatant(aircraft.root, aircraft.role, aircraft.sheet.nation),
        sheet(aircraft.sheet),
        armament(sheet.armament),
        airframe(aircraft.airframe),
        parts(aircraft.parts) {}

  const AircraftSheet& sheet;
  const ArmamentSheet& armament;
  const Airframe& airframe;
  const AircraftParts& parts;
  std::vector<Ref<GunTurretAIController>> turrets;  ///< in the order of the sheet
};

// Where things go, in the root's axes (places.cpp).
std::vector<Vec3> muzzlesOf(const CombatBuild& build, const GunGroupSheet& group);
std::vector<Vec3> placesOf(const CombatBuild& build, const StoreGroupSheet& group);

// What is seen of the weapons, also in the hangar (weapon_models.cpp).
void addGunBarrels(CombatBuild& build);
/// Returns its mount, below which lie "Yaw" and "Yaw/Pitch".
Object& addTurretModel(CombatBuild& build, const TurretSheet& turret);
/// In the axes of its pitch platform.
std::vector<Vec3> muzzlesOf(const TurretSheet& turret);
void addRacks(CombatBuild& build, Object& parent, const StoreGroupSheet& group);
/// "Loadouts" below the model, with a child for each loadout id; the first is shown.
void addDisplayLoadouts(CombatBuild& build);

void addTurrets(CombatBuild& build);
void addLoadouts(CombatBuild& build);
float healthOf(const AircraftSheet& sheet);
Object& addDoorGun(CombatBuild& build, Object& parent, const TurretSheet& sheet);
/// The gun is the manager's first weapon.
void handDoorGunToPlayer(CombatBuild& build, WeaponsManager& manager);
void addSeatChooser(CombatBuild& build, WeaponsManager& manager);
void addDamageModel(CombatBuild& build);
void addCrew(CombatBuild& build);

}  // namespace skyrend
