/*
 * Builds guns, rocket pods and pylons as child objects of a vehicle and copies its role, side and
 * body into them. Gun sets and rocket pods both run on a MultipleGunShootManager, while other
 * stores hang on pylons under a WeaponDrop. addWeapon needs a manager and a finished weapon, which
 * it lists with its sight. spareOwnHull reaches only the barrels and launchers that exist when it
 * runs.
 */
#include "builders/weapons/weapon_mounts.h"

#include "builders/weapons/fittings.h"
#include "builders/weapons/store_model.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "game/combat/guns/gun_companions.h"
#include "game/combat/guns/multiple_gun_shoot_manager.h"
#include "game/combat/guns/sim_machine_gun.h"
#include "game/combat/munition.h"
#include "game/combat/rockets/sim_rocket_launcher.h"
#include "game/combat/stores/weapon_drop.h"
#include "game/combat/stores/weapon_hanger.h"
#include "game/combat/weapons_manager.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {

namespace {

// T must have both flags. They are copied once, so a later change of the vehicle's role does not
// reach the component.
template <class T>
T& addInRole(const Combatant& vehicle, Object& object) {
  T& component = object.add<T>();
  component.isAI = vehicle.isAi();
  component.isRemote = vehicle.isObserver();
  return component;
}

// The order of the tests matters: flak comes first, and a gun of 30 rounds a minute or fewer
// sounds like a tank gun whatever its calibre. Among the rest, 20 mm gives cannon, 12.7 gun_heavy
// and 7.7 gun_light.
std::string reportOf(const GunSheet& gun) {
  if (gun.kind == GunKind::Flak) return "flak_gun";
  if (gun.loadedByHand()) return "tank_gun";
  return gun.calibre >= 20 ? "cannon" : gun.calibre >= 12 ? "gun_heavy" : "gun_light";
}

Object& addBarrel(const Combatant& vehicle, Object& set, const GunSheet& gun, Vec3 muzzle) {
  Object& object = set.addChild("Barrel", muzzle);
  auto& barrel = object.add<SimMachineGun>();
  barrel.goBullet = Template::get(gun.roundPath());
  barrel.mySide = vehicle.side;
  barrel.isAI = vehicle.isAi();
  barrel.isObserver = vehicle.isObserver();
  barrel.simAircraft = vehicle.find<SimAircraft>();
  barrel.aircraftRig = vehicle.root.get<Body>();
  barrel.muzzleFlash = addHiddenEffect(object, "muzzle_flash");
  // A calibre of 18 mm leaves the flash as it is; 36 mm scales it by 2^0.9, about 1.87.
  barrel.muzzleFlash->get<ParticleSystem>()->size *= std::pow(gun.calibre / 18, 0.9f);
  return object;
}

Object& addRocketPods(const Combatant& vehicle, Object& weapon, const StoreSheet& pod,
                      const std::vector<Vec3>& places) {
  auto& set = addInRole<MultipleGunShootManager>(vehicle, weapon);
  set.weaponDesc = pod.name;
  // The load counts for the whole set: 2 pods of 19 shots give 38.
  set.fullLoad = pod.shots * static_cast<int>(places.size());
  set.alternateWeapon = true;
  set.fireRatePerMinute = 300;
  for (const Vec3 place : places) {
    Object& object = set.object().addChild("Pod", place);
    addPainted(object, storeMesh(pod));
    addSound(object, "rocket_launch", 25);
    auto& launcher = object.add<SimRocketLauncher>();
    launcher.goRocket = Template::get(pod.path());
    launcher.mySide = vehicle.isObserver() ? kObserverSide : vehicle.side;
    launcher.aircraftRig = vehicle.root.get<Body>();
    launcher.reLoadTime = 5;
    launcher.launchForce = 0;
    set.Weapons.emplace_back(object);
  }
  return weapon;
}

Object& addPylon(const Combatant& vehicle, Object& group, const StoreSheet& store, Vec3 place) {
  Object& object = group.addChild("Pylon", place);
  auto& pylon = addInRole<WeaponHanger>(vehicle, object);
  pylon.ordnance_template = Template::get(store.path());
  pylon.mySide = vehicle.side;
  pylon.playerRigid = vehicle.root.get<Body>();
  // Only the player feels a store's weight; all others are spared a body and a joint for each.
  if (vehicle.isPlayer()) {
    addSound(object, "release", 15);
  } else {
    pylon.attachGO = group;
  }
  return object;
}

}  // namespace

WeaponsManager& addWeaponsManager(const Combatant& vehicle, const std::string& name) {
  return addInRole<WeaponsManager>(vehicle, vehicle.root.addChild(name));
}

void addWeapon(WeaponsManager& manager, Object& weapon, Ref<Object> sight) {
  manager.Weapons.emplace_back(weapon);
  // Pushed even when null, so that a weapon and its sight keep the same index in both lists.
  manager.Gunsights.push_back(sight);
  const Ref<WeaponDrop> stores = weapon.get<WeaponDrop>();
  // Pods have no WeaponDrop and so do not raise this. The flag is not lowered again, so one group
  // that can be jettisoned is enough.
  if (stores && stores->willJettison) manager.haveJettison = true;
}

MultipleGunShootManager& addGunSet(const Combatant& vehicle, Object& parent, const GunSheet& gun,
                                   const std::vector<Vec3>& muzzles, int rounds) {
  auto& set = addInRole<MultipleGunShootManager>(vehicle, parent.addChild(gun.name));
  set.weaponDesc = gun.name;
  set.fireRatePerMinute = gun.rate;
  // 400 rounds for each of 4 barrels give 1600 for the set. A negative number becomes -1 and is
  // not multiplied, so the endless mark survives.
  set.count = set.fullLoad = rounds < 0 ? -1 : rounds * static_cast<int>(muzzles.size());
  for (const Vec3 muzzle : muzzles) {
    set.Weapons.emplace_back(addBarrel(vehicle, set.object(), gun, muzzle));
  }
  // Needs at least one muzzle, as the first barrel carries the sound.
  addSound(*set.Weapons.front(), reportOf(gun), 10 + gun.calibre);  // one speaks for the salvo
  if (vehicle.isPlayer() && gun.loadedByHand()) {
    set.object().add<ReloadNotificationEachBulletFire>().multipleGunShoot = set;
  }
  return set;
}

Object& addStores(const Combatant& vehicle, Object& parent, const StoreSheet& store,
                  const std::vector<Vec3>& places) {
  Object& weapon = parent.addChild(store.name);
  // Pods fire from a gun set, so they must branch off before a WeaponDrop is added.
  if (store.kind == StoreKind::RocketPod) return addRocketPods(vehicle, weapon, store, places);

  auto& group = addInRole<WeaponDrop>(vehicle, weapon);
  group.weaponDesc = store.name;
  group.count = group.fullLoad = static_cast<int>(places.size());
  group.dropRate = store.guided() ? 60 : 12;
  // Bombs, napalm, torpedoes and drop tanks can be jettisoned; guided stores and single rockets
  // cannot.
  group.willJettison = !store.guided() && store.kind != StoreKind::Rocket;
  for (const Vec3 place : places) group.loads.emplace_back(addPylon(vehicle, weapon, store, place));
  return weapon;
}

// The colliders are gathered once and the same list goes to each gun, so colliders or guns added
// afterwards are left out.
void spareOwnHull(const Combatant& vehicle) {
  const auto hull = vehicle.root.allBelow<Collider>(Search::All);
  for (const auto barrel : vehicle.root.allBelow<SimMachineGun>(Search::All)) {
    barrel->collidersToIgnore = hull;
  }
  for (const auto launcher : vehicle.root.allBelow<SimRocketLauncher>(Search::All)) {
    launcher->collidersToIgnore = hull;
  }
}

}  // namespace skyrend
