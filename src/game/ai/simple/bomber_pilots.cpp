/*
 * Two kinds of bomber pilot that share one way to attack: they look for a tagged object, lay a
 * prepared route over it and point the aircraft at its first point. From then on the aircraft
 * flies by its tTarget, and AI_WaypointReached comes back as the signal to drop. AI_Bomber
 * switches between attack and search as its target comes and goes, while AI_DiveBomberPilot sets
 * up one dive at a time.
 */
#include "game/ai/simple/bomber_pilots.h"

#include "game/ai/piloting.h"
#include "game/ai/simple/ai_fixed_wing_aircraft.h"
#include "game/ai/simple/triggers.h"
#include "game/core/show.h"

namespace skyrend {

COMPONENT(BombingPilot, FIELDS(AI_aircraft, targetLayer, targetTag, range, myTarget, tBombingWP,
                               tBombInitialPoint, fireDelay));

void BombingPilot::detachRoute() {
  tBombingWP->setActive(false);
  // Without a parent the route stays over the target while the aircraft moves. It also no longer
  // dies with the aircraft, so onDestroy has to remove it.
  tBombingWP->setParent(nullptr);
}

void BombingPilot::onDestroy() {
  if (tBombingWP) tBombingWP->destroy();
}

void BombingPilot::search() {
  const Ref<Object> found = nearestTagged(object().position(), range, targetLayer, targetTag);
  if (found) myTarget = found;
}

void BombingPilot::beginRun() {
  // The whole route turns about the target, so its first point may lie on any side.
  tBombingWP->setPose(myTarget->position(), fromEuler(0, randomRange(0, 360), 0));
  tBombingWP->setActive(true);
  AI_aircraft->tTarget = tBombInitialPoint;
}

COMPONENT(AI_Bomber, BASE(BombingPilot), FIELDS(bomberMode, tWaypoint, tResumeWaypoint),
          MESSAGES(SearchTarget, SlowUpdate, AI_WaypointReached));

void AI_Bomber::onStart() {
  detachRoute();
  repeat("SearchTarget", 5, 5);
  repeat("SlowUpdate", 2, 2);
}

void AI_Bomber::SearchTarget() {
  if (!myTarget) search();
}

void AI_Bomber::SlowUpdate() {
  const BomberMode wanted = myTarget ? BomberMode::Attack : BomberMode::Search;
  // Stores the new mode and goes on only if it differs from the old, so a run is laid once per
  // target and not every 2 s.
  if (std::exchange(bomberMode, wanted) == wanted) return;
  show(tWaypoint, !myTarget);
  if (myTarget) return beginRun();
  tBombingWP->setActive(false);
  AI_aircraft->tTarget = tResumeWaypoint;
}

Routine AI_Bomber::AI_WaypointReached() {
  // The target is kept, so the route stays in place after the drop.
  co_await seconds(fireDelay);
  object().broadcastRequired("Fire");
}

COMPONENT(AI_DiveBomberPilot, BASE(BombingPilot),
          FIELDS(wpBlastPoint, fireWhenAtBlastPoint, isSetupDive),
          MESSAGES(SlowUpdate, AI_WaypointReached));

void AI_DiveBomberPilot::onStart() {
  detachRoute();
  repeat("SlowUpdate", 5, 5);
}

void AI_DiveBomberPilot::SlowUpdate() {
  // A target found here is attacked at the next call, 5 s later. During a dive the search goes on,
  // but the route is not moved.
  if (!myTarget || isSetupDive) return search();
  isSetupDive = true;
  // Must come before beginRun, which overwrites tTarget: the blast point then sends the aircraft
  // back to its old course.
  wpBlastPoint->nextWP = AI_aircraft->tTarget;
  beginRun();
}

Routine AI_DiveBomberPilot::AI_WaypointReached() {
  // The dive is cleared before the wait, so the search for the next target need not wait for the
  // drop.
  tBombingWP->setActive(false);
  isSetupDive = false;
  myTarget = nullptr;
  co_await seconds(fireDelay);
  if (fireWhenAtBlastPoint) broadcast("Fire");
}

}  // namespace skyrend
