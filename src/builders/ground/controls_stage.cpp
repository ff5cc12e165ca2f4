// The views of a ground vehicle, and the set of on-screen controls that it asks for.

#include "builders/ground/ground_build.h"
#include "builders/vehicle_views.h"
#include "game/cockpit/controls/basic_touch_control_manager.h"
#include "game/combat/turrets/playable_gunner_manager.h"
#include "game/combat/turrets/tank_tail_cam_control.h"

namespace skyrend {
namespace {

constexpr float kAimDistance = 400;  // m

/// Behind and above, so that the turret stands just under the reticle.
Vec3 outsideCamera(const GroundSheet& sheet) {
  return {0, 1.5f, -3.5f - sheet.hull.bounds().size().z};
}

/// The view goes its own way, and the turret follows it.
void addAimingView(GroundBuild& build) {
  const Vec3 pivot = build.root.pointToLocal(build.parts.turret.pitch->position()) * kUp;
  Object& orbit = addOrbitView(build.root, pivot, outsideCamera(build.sheet));
  TankTailCamControl& control = orbit.add<TankTailCamControl>();
  control.myPlayer = build.root;
  control.turretAimSpot = orbit.addChild("TurretAimSpot", kForward * kAimDistance);
  control.autoMoveToRoot = true;
}

/// The stick aims, and the view swings and rises with the guns.
void addFollowingView(GroundBuild& build) {
  Object& mount = build.parts.turret.pitch->addChild("TailCamMount", {0, 1.1f, -1.5f});
  mount.setTag("CamMount2");
}

}  // namespace

void controlsStage(GroundBuild& build) {
  makeKnown(build.root, build.sheet.name);
  if (!build.isPlayer()) return;

  if (build.sheet.drives()) {
    build.root.add<InitControlMode>().controlMode = BasicTouchControlManager::ControlMode::VEHICLE;
  } else {
    build.root.add<SimGunnerControl>();
  }
  addHeadMount(build.root, build.root.pointToLocal(
                               build.parts.turret.pitch->pointToWorld(build.sheet.turret.eye)));
  if (build.sheet.isAntiAircraft()) {
    addFollowingView(build);
  } else {
    addAimingView(build);
  }
}

}  // namespace skyrend
