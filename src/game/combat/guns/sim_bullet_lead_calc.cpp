#include "game/combat/guns/sim_bullet_lead_calc.h"

#include "engine/physics/physics.h"
#include "game/cockpit/hud/hud_panel_controller.h"
#include "game/cockpit/sensors/sim_radar.h"
#include "game/cockpit/sensors/sim_range_display.h"
#include "game/combat/aiming.h"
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
}

void SimBulletLeadCalc::onFrame() {
  if (!tAimPoint) return;
  const Ref<Object> target = rangeDisplay->tLockedTarget;
  const Ref<Body> body = target ? target->get<Body>() : nullptr;
  tAimPoint->setActive(static_cast<bool>(body));
  if (hud_) hud_->red_Rectile_driver_transform = body ? tAimPoint : nullptr;
  if (body) tAimPoint->setPosition(interceptPoint(object().position(), myRigid->velocity, *body));
}

void SimBulletLeadCalc::onDisable() {
  if (hud_) hud_->red_Rectile_driver_transform = nullptr;
}

}  // namespace skyrend
