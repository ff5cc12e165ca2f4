/*
 * Late in each frame this puts a marker on the bombardier computer's aim spot, turns it to the
 * player and scales it with the distance between them.
 */
#include "game/combat/sights/british_bomb_sight_controller.h"

#include "engine/render/renderer.h"
#include "game/combat/sights/player_bombardier_computer.h"

namespace skyrend {

namespace {

constexpr float kNearest = 20;         // m; any nearer it would hide the aircraft
constexpr float kScaleDistance = 500;  // m

}  // namespace

COMPONENT(BritishBombSightController, FIELDS(bombardierComputer, tPlayer, render, gunsightScale));

void BritishBombSightController::onStart() { render->setEnabled(false); }

void BritishBombSightController::onLateFrame() {
  const Ref<Object> spot = bombardierComputer->tAimSpot;
  if (!spot) return;
  object().setPosition(spot->position());
  const float range = distance(spot->position(), tPlayer->position());
  render->setEnabled(range >= kNearest);
  if (range < kNearest) return;
  // At 1000 m and the default 150 the scale is 300, twice that at 500 m.
  object().setLocalScale(Vec3(range / kScaleDistance * gunsightScale));
  object().lookAt(tPlayer->position());
}

}  // namespace skyrend
