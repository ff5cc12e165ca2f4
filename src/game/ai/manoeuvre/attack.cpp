/*
 * Flies the attack, launches missiles beside it and shares out targets within a callsign.
 * RadarUpdate() puts a candidate in temp_myTarget and asks the wingmen through AITeamWork; their
 * answers come back as ClearToEngage or TeamEngaging, and the candidate becomes myTarget on
 * clearance. From then on onFrame() steers and fires at it. ActionFireMissile reads the attack's
 * target, distance and aiming error once a second, and changes its firingRange while pods remain.
 */
#include "game/ai/manoeuvre/attack.h"

#include "game/ai/piloting.h"
#include "game/cockpit/sensors/sim_radar.h"
#include "game/combat/effects.h"
#include "game/core/chance.h"
#include "game/core/global.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/flight/sim_plane_auto_pilot.h"

namespace skyrend {

COMPONENT(ActionTrackTarget, BASE(Manoeuvre),
          FIELDS(simRadar, friendlyRadar, aiTeamWork, myTarget, rollFactor, pitFactor, targetDist,
                 testFire, weaponGroup, manuverFactor, skillFactor, firingMinAgle, firingRange),
          MESSAGES(RadarUpdate, ClearToEngage, TeamEngaging, Explode));

void ActionTrackTarget::onStart() {
  if (skillFactor == 0) skillFactor = randomRange(0.05f, 1);
}

void ActionTrackTarget::onEnable() {
  takeStick(*autopilot);
  if (weaponGroup) weaponGroup->broadcast("JettisonNow");
}

void ActionTrackTarget::conclude() {
  returnStick(*autopilot);
  sendUp("OnActionTrackCompleted");
}

void ActionTrackTarget::RadarUpdate() {
  const SimRadar& radar = *simRadar;
  if (radar.targetList.empty()) return StopAction();
  if (!myTarget) {
    temp_myTarget = pickAtRandom(radar.targetList);
  } else if (radar.closestTarget && radar.closestTarget != myTarget) {
    temp_myTarget = radar.closestTarget;
  }
  object().sendUpRequired("sendMessage", "checkEngage");
  // Without teammates nobody would answer, and with a single contact there is nothing else to
  // choose, so it clears itself.
  if (radar.targetList.size() == 1 || aiTeamWork->teammates.empty()) ClearToEngage();
}

void ActionTrackTarget::ClearToEngage() {
  myTarget = temp_myTarget;
  if (myTarget) aiTeamWork->targetEngaging = myTarget;
}

void ActionTrackTarget::TeamEngaging(Ref<Object> taken) {
  // A refusal leaves myTarget as it was: the aircraft stays with its old target, or without one,
  // until the next radar update asks again.
  if (!taken || taken != temp_myTarget) ClearToEngage();
}

void ActionTrackTarget::Explode() {
  isExplode = true;
  myTarget = nullptr;
  StopAction();
}

void ActionTrackTarget::onFrame() {
  if (!myTarget || isExplode) return;
  if (isOutOfTheFight(*myTarget)) {
    // targetEngaging is what wingmen are told when they ask, so it is cleared along with the
    // target.
    myTarget = aiTeamWork->targetEngaging = nullptr;
    return StopAction();
  }
  // Measured before pursue(), which needs it for both speed and lead.
  targetDist = distance(object().position(), myTarget->position());
  const Vec3 steering = object().pointToLocal(pursue());
  // Moves gradually towards the eagerness for this distance, and the higher the skill, the faster.
  manuverFactor =
      blend(manuverFactor, eagerness(firingRange, targetDist), Clock::delta() * skillFactor);
  const Stick stick = stickTowards(steering, targetDist, skillFactor, manuverFactor * rollFactor,
                                   manuverFactor * pitFactor);
  control->inputAil = stick.aileron;
  control->inputEle = stick.elevator;
  fireIfClear(steering);
}

Vec3 ActionTrackTarget::pursue() {
  constexpr float kFidget = 50;  // m/s
  autopilot->setAirSpeed = aircraft->topSpeed_ms;
  const Ref<Body> target = bodyOfTarget(*myTarget);
  if (!target) return myTarget->position();

  // With a firingRange of 1000 m it stops closing at top speed from 500 m and matches the target,
  // though not below its own stalling speed.
  if (targetDist <= firingRange / 2) {
    autopilot->setAirSpeed = std::max(target->speed(), aircraft->stallSpeed);
  }
  autopilot->setAirSpeed += randomRange(-kFidget, kFidget);
  // Leads by the relative movement during the bullet's flight: at 800 m with bullets of 1000 m/s
  // that is 0.8 s, so a target crossing at 50 m/s is led by 40 m.
  return myTarget->position() +
         (target->velocity - aircraft->myRigid->velocity) * (targetDist / Global::bulletVelocity);
}

void ActionTrackTarget::fireIfClear(Vec3 steering) {
  // Returning here also keeps testFire set, so the test shot comes once the friends are out of the
  // way.
  if (friendlyRadar && friendlyRadar->targetListCount > 0) return;
  firingAngle = angleBetween(steering, kForward);
  const bool linedUp = firingAngle <= firingMinAgle && targetDist <= firingRange;
  if ((std::exchange(testFire, false) || linedUp) && weaponGroup) weaponGroup->broadcast("Trigger");
}

COMPONENT(ActionFireMissile,
          FIELDS(actionTrackTarget, firingRange, firingRangeMin, firingAngleMin, weaponPods,
                 fireRateInSecond),
          MESSAGES(SlowUpdate, ReActivate));

void ActionFireMissile::onStart() {
  orgFiringRange = actionTrackTarget->firingRange;
  repeat("SlowUpdate", 1, 1);
}

void ActionFireMissile::SlowUpdate() {
  ActionTrackTarget& attack = *actionTrackTarget;
  if (!act || !attack.running() || !attack.myTarget || weaponPods.empty()) return;
  if (attack.targetDist < firingRangeMin || attack.targetDist > firingRange) return;
  // The longer range also goes into the attack's eagerness, speed matching and trigger: 3000 m
  // makes pursue() match speeds from 1500 m.
  attack.firingRange = firingRange;
  // Compares the two headings: 0 degrees when both fly the same way, 180 when they meet head on.
  const float aspect = angleBetween(object().forward(), attack.myTarget->forward());
  if (aspect > Global::maxHeatSeekLockAngle || attack.firingAngle > firingAngleMin) return;

  // With three pods the turns go 0, 1, 2 and then 0 again. An empty entry uses up its turn and the
  // wait after it.
  if (const Ref<Object> pod = weaponPods[launched_ % weaponPods.size()]) {
    pod->broadcast("SetHeatSeekTarget", attack.myTarget);
    pod->broadcastRequired("Fire");
  }
  if (++launched_ >= weaponPods.size()) attack.firingRange = orgFiringRange;
  act = false;
  callAfter("ReActivate", fireRateInSecond);
}

COMPONENT(AITeamWork, FIELDS(callsign, targetEngaging),
          MESSAGES(SlowUpdate, sendMessage, checkEngage));

void AITeamWork::SlowUpdate() {
  // Rebuilt every 3 s, so a wingman may be gone before the next pass; sendMessage() tests each
  // entry for that reason.
  teammates = Scene::all<AITeamWork>();
  std::erase_if(teammates, [this](Ref<AITeamWork> other) {
    return other.get() == this || !contains(other->object().name(), callsign);
  });
}

void AITeamWork::sendMessage(Name message) {
  for (const Ref<AITeamWork> mate : teammates) {
    // Passes its own object along, so that checkEngage() on the other side knows whom to answer.
    if (mate) mate->broadcast(message, object());
  }
}

void AITeamWork::checkEngage(Ref<Object> asker) {
  if (targetEngaging) {
    asker->broadcast("TeamEngaging", targetEngaging);
  } else {
    asker->broadcast("ClearToEngage");
  }
}

}  // namespace skyrend
