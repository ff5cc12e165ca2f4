/*
 * Each frame this works out how far a bomb released now would travel and puts the aim spot that
 * far ahead of a ground spot below the aircraft. The aim spot is a child of the ground spot, so
 * one forward offset places it. The HUD and the chase view are then pointed at it.
 */
#include "game/combat/sights/player_bombardier_computer.h"

#include "engine/physics/body.h"
#include "game/cockpit/cameras/followers.h"
#include "game/cockpit/hud/hud_panel_controller.h"
#include "game/combat/aiming.h"
#include "game/combat/stores/weapon_drop.h"
#include "game/combat/weapons_manager.h"
#include "game/core/layers.h"
#include "game/core/settings/global_network.h"
#include "game/core/show.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {

COMPONENT(PlayerBombardierComputer,
          FIELDS(acf, bombSightEquipped, distToDrop, tGNDspot, tAimSpot, chaseView));

float PlayerBombardierComputer::heightAboveGround() const { return acf->altitudeAGL; }

float PlayerBombardierComputer::throwDistance(Vec3 velocity, float height) {
  constexpr float kStandardGravity = 9.80665f;  // m/s²
  // Thrown level at 100 m/s from 1000 m, a body falls for about 14.3 s and so travels about 1430
  // m.
  return ballisticRange(velocity, height, kStandardGravity);
}

void PlayerBombardierComputer::onCreate() {
  // With no spots made, onFrame returns at once and distToDrop stays as it was.
  if (GlobalNetwork::isNoOutsideView && !bombSightEquipped) return;
  tGNDspot = Scene::create("Player Bombardier GNDSpot");
  tAimSpot = tGNDspot->addChild("Player Bombardier AimSpot");
  tAimSpot->setLayer(layers::kUi);
  if (!GlobalNetwork::isNoOutsideView) makeAimMarker(*tAimSpot);
  if (chaseView) chaseView->keepInSight = tAimSpot;
  hud_ = Scene::first<HUDPanel_controller>(Search::All);
}

void PlayerBombardierComputer::onEnable() {
  show(tAimSpot, true);
  sendUp("ActiveGunsight");
  weapons_ = object().root().getBelow<WeaponsManager>();
}

void PlayerBombardierComputer::onFrame() {
  if (!tAimSpot) return;
  const Body& carrier = *acf->myRigid;
  distToDrop = throwDistance(carrier.velocity, acf->altitudeAGL);
  // Only the heading is taken over: pitch or bank would swing the aim spot off the level.
  tGNDspot->setPose(carrier.object().position() - kUp * acf->altitudeAGL,
                    fromEuler(0, carrier.object().euler().y, 0));
  tAimSpot->setLocalPosition(kForward * distToDrop);
  if (hud_) hud_->red_Rectile_driver_transform = tAimSpot;
  // Once the last bomb has gone the view lets go of its spot; a reload brings the swing back.
  if (chaseView) chaseView->keepInSight = storesLeft() ? tAimSpot : nullptr;
}

bool PlayerBombardierComputer::storesLeft() const {
  // Every doubtful case counts as having stores, so that only a WeaponDrop counted down to zero
  // takes the chase view off the spot.
  if (!weapons_) return true;
  const int chosen = weapons_->currentWeaponIndex;
  if (chosen < 0 || chosen >= std::ssize(weapons_->Weapons)) return true;
  const Ref<Object> weapon = weapons_->Weapons[chosen];
  const Ref<WeaponDrop> drop = weapon ? weapon->get<WeaponDrop>() : nullptr;
  return !drop || drop->count > 0;
}

void PlayerBombardierComputer::onDisable() {
  show(tAimSpot, false);
  if (hud_) hud_->red_Rectile_driver_transform = nullptr;
}

void PlayerBombardierComputer::onDestroy() {
  if (tGNDspot) tGNDspot->destroy();
}

}  // namespace skyrend
