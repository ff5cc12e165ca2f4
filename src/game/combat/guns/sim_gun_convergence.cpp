/*
 * Applies a convergence distance to the radar range, the sight's scale, the aim spot and the guns.
 * The start uses the static distance, common to every instance; a distance passed to
 * _SetGunConvergence is applied but not stored there.
 */
#include "game/combat/guns/sim_gun_convergence.h"

#include "game/cockpit/sensors/sim_radar.h"
#include "game/combat/guns/sim_machine_gun.h"

namespace skyrend {

namespace {

constexpr float kParallelAimDistance = 1000;  // m
constexpr float kReportDelay = 30;            // s

}  // namespace

COMPONENT(SimGunConvergence, FIELDS(tGunAim, tOpticalGunSight, simGuns, gunsightRadar),
          MESSAGES(_SetGunConvergence, LateStart));
STATICS(SimGunConvergence, convDistParalle, convergenceDistance_m, default_convergenceDistance_m);

void SimGunConvergence::onStart() {
  if (!gunsightRadar) return;
  _SetGunConvergence(convergenceDistance_m);
  callAfter("LateStart", kReportDelay);
}

void SimGunConvergence::LateStart() { sendUp("SetGunConvergence", convergenceDistance_m); }

void SimGunConvergence::_SetGunConvergence(float distance) {
  if (!std::isfinite(distance) || distance <= 0 || !tGunAim) return;
  logInfo(" Set convergenceDistance_m : {}", distance);
  if (gunsightRadar) gunsightRadar->radarRange = distance;

  // A setting of 2000 m counts as parallel: the spot goes to 1000 m while the radar range becomes
  // 2000.
  const bool parallel = distance > convDistParalle;
  const Vec3 before = tGunAim->localPosition();
  const float ahead = parallel ? kParallelAimDistance : distance;
  if (tOpticalGunSight) {
    // Scales by the ratio to the spot's old distance, so moving from 500 to 1000 m doubles the
    // sight.
    tOpticalGunSight->setLocalScale(tOpticalGunSight->localScale() * (ahead / before.z));
  }
  tGunAim->setLocalPosition({before.x, before.y, ahead});
  // Parallel guns keep their present rotation.
  if (parallel) return;
  for (const Ref<SimMachineGun> gun : simGuns) {
    if (gun) gun->object().lookAt(tGunAim->position(), tGunAim->up());
  }
}

}  // namespace skyrend
