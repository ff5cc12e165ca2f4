/*
 * Steps through a bombing run four times a second, comparing the distance to the target with how
 * far a store would carry at the present speed and height. It readies the drops on approach,
 * triggers them near the computed point, then asks for the next waypoint. Switching it off closes
 * the drops and resets the run for another target.
 */
#include "game/ai/mission/carpet_bombing_ai.h"

#include "game/ai/piloting.h"
#include "game/combat/aiming.h"
#include "game/combat/stores/weapon_drop.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {
namespace {

constexpr float kSpread = 1000;  // m, either way

}  // namespace

COMPONENT(CarpetBombing_AI,
          FIELDS(tTarget, aircraft, weaponDrops, distToDrop, distToTarget, step, g),
          MESSAGES(SlowUpdate, EjectNow));

void CarpetBombing_AI::onDisable() {
  cancel("SlowUpdate");
  closeUp();
}

void CarpetBombing_AI::SlowUpdate() {
  if (!tTarget) return;
  distToTarget = length(horizontal(tTarget->position() - object().position()));
  distToDrop = ballisticRange(aircraft->vFuseGndSpeed, aircraft->altitudeAGL, g);
  switch (step) {
    case Step::Approach:
      if (distToTarget <= 2 * distToDrop) step = Step::Prepare;
      break;
    case Step::Prepare:
      for (const Ref<WeaponDrop> drop : fittedDrops()) drop->WeaponAct();
      step = Step::AwaitDropPoint;
      break;
    case Step::AwaitDropPoint:
      // The error is drawn afresh at each check: with a carry of 3000 m the threshold lies
      // anywhere from 2000 to 4000 m.
      if (distToTarget <= distToDrop + randomRange(-kSpread, kSpread)) step = Step::Release;
      break;
    case Step::Release: release(); break;
    case Step::Leave:
      // Where the route goes on, NextWayPoint switches this behaviour off and onDisable() closes
      // up. The distance test serves a route that ends here.
      if (distToDrop < distToTarget) closeUp();
      sendUp("NextWayPoint");
      break;
  }
}

std::vector<Ref<WeaponDrop>> CarpetBombing_AI::fittedDrops() const {
  std::vector<Ref<WeaponDrop>> fitted = weaponDrops;
  std::erase_if(fitted, [](auto drop) { return !drop || !drop->object().active(); });
  return fitted;
}

void CarpetBombing_AI::release() {
  for (const Ref<WeaponDrop> drop : fittedDrops()) {
    drop->Trigger(std::nullopt);
    // One empty drop ends the release, after the others have had their turn in this pass.
    if (drop->count <= 0) step = Step::Leave;
  }
}

void CarpetBombing_AI::closeUp() {
  for (const Ref<WeaponDrop> drop : fittedDrops()) drop->WeaponDeAct();
  tTarget = nullptr;
  step = Step::Approach;
}

}  // namespace skyrend
