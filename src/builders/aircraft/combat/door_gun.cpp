// A helicopter's door gun. Its gunner works it until the player selects it; with the autopilot
// flying, it then follows the pilot's view.

#include "builders/aircraft/combat/combat_build.h"
#include "builders/weapons/weapon_mounts.h"
#include "game/cockpit/cameras/camera_mount_zoom_pan.h"
#include "game/cockpit/cameras/head_mounts.h"
#include "game/combat/guns/multiple_gun_shoot_manager.h"
#include "game/combat/turrets/ai_gunner.h"
#include "game/combat/turrets/gun_turret_controller.h"
#include "game/combat/weapons_manager.h"
#include "game/flight/helicopter/sim_heli_auto_pilot.h"

namespace skyrend {

// addTurretModel hangs the mount on the airframe part at its place, so it has to be moved under
// parent afterwards. The mount that is returned is itself the weapon that goes into the lists.
Object& addDoorGun(CombatBuild& build, Object& parent, const TurretSheet& sheet) {
  Object& mount = addTurretModel(build, sheet);
  mount.setParent(parent);
  Object& gun = *mount.findChild("Yaw/Pitch");
  addGunSet(build, gun, GunSheet::of(sheet.gun), muzzlesOf(sheet), sheet.rounds).weaponDesc =
      sheet.name;
  // The gunner sits on the mount itself, not on the gun below it, because handDoorGunToPlayer
  // looks for him on the weapon object.
  auto& gunner = mount.add<AIGunner>();
  gunner.tGun = gun;
  gunner.targetLayer = layerBit(layers::ofEnemy(build.side));
  gunner.range = 600;
  gunner.minfireRate = 5;
  gunner.maxfireRate = 10;
  gunner.max_yaw_angle = sheet.traverse;
  gunner.min_yaw_angle = -sheet.traverse;
  return mount;
}

// Relies on the door gun being first in manager.Weapons, where addLoadouts puts it. Runs once for
// each loadout, so the view gets one controller per manager.
void handDoorGunToPlayer(CombatBuild& build, WeaponsManager& manager) {
  const Ref<AIGunner> gunner = manager.Weapons.front()->get<AIGunner>();
  // This list runs parallel to Weapons: slot 0 holds the gunner, the others stay empty.
  manager.AIGunnersToDisable.resize(manager.Weapons.size());
  manager.AIGunnersToDisable.front() = gunner;

  Object& view = *build.root.findDescendant("CockpitCamMount");
  auto& aim = view.add<GunTurretController>();
  aim.cameraName = "cameraCockpit";
  aim.cameraMountZoomPan = view.get<CameraMountZoomPan>();
  aim.cameraMountAccelPan = build.find<CameraMountAccelPan>();
  aim.hitLayer = layers::kSurfaceMask;
  aim.tGun = gunner->tGun;
  aim.AIGunnerToDisable = gunner;
  aim.heliAP = build.find<SimHeliAutoPilot>();
  aim.wpManager = manager;
}

}  // namespace skyrend
