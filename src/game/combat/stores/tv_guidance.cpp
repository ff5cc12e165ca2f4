/*
 * The pod and the store work as a pair, linked by messages through the weapon rack. A press of the
 * trigger casts a ray from the pod, creates a point where it hits and sends that to the stores. A
 * fired store without a target takes it and steers there. When the store ends it destroys the
 * point and reactivates the pod.
 */
#include "game/combat/stores/tv_guidance.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/combat/aiming.h"
#include "game/combat/stores/weapon_drop.h"
#include "game/combat/weapons_manager.h"

namespace skyrend {

COMPONENT(SimTVGuided, FIELDS(guideCamera, goTGP, tTarget, minSpeed, isFired, manuFactor),
          MESSAGES(Fire, ActivateGuide, DeActivateGuide, SetTGPController, SetTGPTarget));

void SimTVGuided::ActivateGuide() {
  if (guideCamera) guideCamera->setEnabled(true);
}

void SimTVGuided::DeActivateGuide() {
  if (guideCamera) guideCamera->setEnabled(false);
}

void SimTVGuided::SetTGPTarget(Ref<Object> target) {
  // The rack's broadcast can reach several stores; those still hanging or already guided keep out
  // of it.
  if (isFired && !tTarget) tTarget = target;
}

void SimTVGuided::onStep() {
  const Ref<Body> body = get<Body>();
  if (!tTarget || !body || body->speed() <= minSpeed) return;
  turnTowards(object(), tTarget->position(), Clock::kStep * manuFactor);
  // Only the direction changes: the speed stays what it was.
  body->velocity = object().forward() * body->speed();
}

void SimTVGuided::onDestroy() {
  if (goTGP) goTGP->broadcast("ActivateCamera");
  if (tTarget) tTarget->destroy();
}

// The pod hears "Trigger" after its rack, so list it after that on their weapon's object.
COMPONENT(SimTV_TGP,
          FIELDS(targetLayers, guideCamera, goWeaponRack, weaponManager, selectWeaponIndex,
                 tvScreen, TVoff_material, TVon_material, range, weaponDropManager, act),
          MESSAGES(Trigger, ActivateCamera, SlowStart), UNSENT(DeActivateCamera));

void SimTV_TGP::onStart() {
  if (guideCamera) guideCamera->setEnabled(false);
  // Pylons hang their stores a second after they start, so by then there are stores to hear the
  // pod.
  callAfter("SlowStart", 10);
}

void SimTV_TGP::SlowStart() { goWeaponRack->broadcast("SetTGPController", object()); }

void SimTV_TGP::onFrame() {
  if (!guideCamera) return;
  // Once the last store is dropped act is false, so the screen stays on while it flies and goes
  // dark when its end sets act again.
  const bool empty = act && weaponDropManager->count == 0;
  const bool selected = !empty && weaponManager->currentWeaponIndex == selectWeaponIndex;
  guideCamera->setEnabled(selected && act);
  if (tvScreen) tvScreen->material = selected ? TVon_material : TVoff_material;
}

void SimTV_TGP::Trigger() {
  constexpr float kNewPressAfter = 0.2f;  // s; a held button triggers every frame
  // Each call renews the time, so a held button never reaches the gap; it must be let go for 0.2
  // s.
  if (Clock::now() - std::exchange(lastTrigger_, Clock::now()) >= kNewPressAfter) designate();
}

void SimTV_TGP::designate() {
  act = false;
  const auto hit = Physics::raycast(object().position(), object().forward(), range, targetLayers);
  if (!hit) return;
  // Stores hung by a reload have not heard of the pod yet, so it introduces itself again.
  SlowStart();
  Object& point = Scene::create("Designated point");
  point.setPosition(hit->point);
  goWeaponRack->broadcast("SetTGPTarget", point);
}

}  // namespace skyrend
