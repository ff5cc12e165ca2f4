#include "game/combat/guns/sim_bullet_lead_calc.h"

#include "engine/physics/physics.h"
#include "game/cockpit/hud/hud_panel_controller.h"
#include "game/cockpit/sensors/sim_radar.h"
#include "game/cockpit/sensors/sim_range_display.h"
#include "game/combat/aiming.h"
#include "game/combat/guns/sim_gun_convergence.h"
#include "game/combat/guns/sim_machine_gun.h"
#include "game/core/global.h"
#include "game/core/layers.h"
#include "game/core/settings/global_network.h"

namespace skyrend {

COMPONENT(SimBulletLeadCalc, FIELDS(myRigid, radar, rangeDisplay, tAimPoint));

void SimBulletLeadCalc::onEnable() { sendUp("ActiveGunsight"); }

void SimBulletLeadCalc::onStart() {
  if (GlobalNetwork::isNoOutsideView) return;
  radar->targetLayer = layerBit(layers::ofEnemy(Global::playerSide));
  tAimPoint = object().addChild("Lead AimSpot");
  makeAimMarker(*tAimPoint);
  hud_ = Scene::first<HUDPanel_controller>(Search::All);
  aimed_ = myRigid->object().getBelow<SimGunConvergence>(Search::All);
}

float SimBulletLeadCalc::muzzleSpeed() const {
  // The rounds of the guns that the sight aims, not some other guns', are to meet the target: a
  // gun of 780 m/s put by the lead of one of 820 passes a crossing enemy by a metre at 250 m. They
  // are asked each time, for a loadout changed in flight brings guns of its own.
  if (!aimed_) return Global::bulletVelocity;
  float sum = 0;
  int guns = 0;
  for (const Ref<SimMachineGun>& gun : aimed_->simGuns) {
    if (!gun || !gun->running()) continue;
    sum += gun->muzzleSpeed();
    ++guns;
  }
  return guns > 0 ? sum / static_cast<float>(guns) : Global::bulletVelocity;
}

void SimBulletLeadCalc::onFrame() {
  if (!tAimPoint) return;
  const Ref<Object> target = rangeDisplay->tLockedTarget;
  const Ref<Body> body = target ? target->get<Body>() : nullptr;
  tAimPoint->setActive(static_cast<bool>(body));
  if (hud_) hud_->red_Rectile_driver_transform = body ? tAimPoint : nullptr;
  if (body) tAimPoint->setPosition(aimPointFor(*body));
}

Vec3 SimBulletLeadCalc::aimPointFor(const Body& target) const {
  const Vec3 gun = object().position();
  const Vec3 intercept = interceptPoint(gun, myRigid->velocity, target, muzzleSpeed());
  const Ref<Object> sight = hud_ ? hud_->white_Rectile_driver_transform : nullptr;
  if (!sight) return intercept;
  // The sight marks where the guns point at its own distance, and the circle must lie there too
  // when they point at the intercept: seen from an eye away from the guns, as from behind the
  // aircraft, two points on one line from the guns meet on the screen only at the same distance.
  return gun + normalized(intercept - gun) * distance(gun, sight->position());
}

void SimBulletLeadCalc::onDisable() {
  if (hud_) hud_->red_Rectile_driver_transform = nullptr;
}

}  // namespace skyrend
