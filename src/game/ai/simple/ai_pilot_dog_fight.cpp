/*
 * Flies a fighter by writing headings, heights and speeds into its autopilot every frame. The
 * rules run in order of urgency: height above the floor first, then the way home or the chase, and
 * last a speed check that overrides what those two asked for. Both aircraft and AP must be set, as
 * they are used without a check. A gunner's target takes the place of myTarget whenever there is a
 * gunner.
 */
#include "game/ai/simple/ai_pilot_dog_fight.h"

#include "game/ai/piloting.h"
#include "game/combat/turrets/ai_gunner.h"
#include "game/core/sea_level.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_plane_auto_pilot.h"

namespace skyrend {
namespace {

constexpr float kHeightMargin = 500;  // m
constexpr float kSpeedMargin = 15;    // m/s
constexpr float kBankMargin = 10;     // degrees

}  // namespace

COMPONENT(AI_PilotDogFight,
          FIELDS(aircraft, AP, minASL, minAS, maxAS, cruiseAS, cruiseASL, maxBank, maxPitch,
                 gainRoll, targetAttackDist, attackRelativeSpeed, homeMaxDist, homeMinDist, gunner,
                 myTarget, myHome, myHomeName, allowSetHomeName, goHome),
          MESSAGES(SetHome, SetWaypoint, FindHome), UNSENT(SetNewHomeName));

void AI_PilotDogFight::onStart() {
  AP->activate_auto_pilot = true;
  AP->setHeadingVector = {};
  AP->maxBankAngle = maxBank;
  AP->maxPitchAngle = maxPitch;
  AP->gainRoll = gainRoll;
  repeat("FindHome", 5, 5);
}

void AI_PilotDogFight::SetNewHomeName(const std::string& name) {
  if (allowSetHomeName) myHomeName = name;
}

void AI_PilotDogFight::FindHome() {
  if (myHomeName.empty()) return;
  // A failed search keeps the home already known.
  if (const Ref<Object> home = Scene::find(myHomeName)) myHome = home;
}

void AI_PilotDogFight::onFrame() {
  const Ref<Object> target = gunner ? gunner->myTarget : myTarget;
  if (myHome) {
    const float homeDist = distance(object().position(), myHome->position());
    if (homeDist > homeMaxDist) goHome = true;
    // Between the two distances goHome keeps its value, so the aircraft does not waver at the
    // border. Inside the nearer one it chases if it has a target and otherwise heads home.
    if (homeDist < homeMinDist) goHome = !target;
  }
  // Below the floor it gives up the heading and climbs. The goal is 500 m above the floor, 1500 m
  // by default, and the early return keeps a chase from pulling it down again.
  AP->headingLCK = aircraft->altitude >= minASL;
  if (!AP->headingLCK) {
    AP->setASL = minASL + kHeightMargin;
    return;
  }
  if (goHome) {
    returnHome();
  } else if (target) {
    chase(*target);
  }
  // This comes last so that it overrides the chase: below 100 m/s it asks for 115, stops turning
  // and holds its present height until the speed is back.
  if (aircraft->fwdAirspeed >= minAS) return;
  AP->setAirSpeed = minAS + kSpeedMargin;
  AP->headingLCK = false;
  AP->setASL = aircraft->altitude;
}

void AI_PilotDogFight::headFor(const Object& goal) {
  // The autopilot takes euler angles here, not a direction.
  AP->setHeadingVector = toEuler(lookRotation(goal.position() - object().position()));
}

void AI_PilotDogFight::chase(const Object& target) {
  headFor(target);
  const float targetASL = target.position().y - seaLevelOrigin().y;
  // For a target below the floor the height asked for before stays in force.
  if (targetASL > minASL) AP->setASL = targetASL;

  if (distance(object().position(), target.position()) > targetAttackDist) {
    // In a steep turn, beyond 70 degrees by default, it asks for cruising speed, not full speed.
    AP->setAirSpeed = std::abs(aircraft->bankAngle) > maxBank - kBankMargin ? cruiseAS : maxAS;
    return;
  }
  const Ref<Body> body = bodyOfTarget(target);
  const float speed = body ? body->speed() : 0;
  // A target at 150 m/s is followed at 160. One slower than minAS, or without a body, gives 115.
  AP->setAirSpeed = speed < minAS ? minAS + kSpeedMargin : speed + attackRelativeSpeed;
}

void AI_PilotDogFight::returnHome() {
  // goHome can be set from outside while there is no home; then the last heading stays.
  if (myHome) headFor(*myHome);
  AP->setAirSpeed = cruiseAS;
  AP->setASL = cruiseASL;
  AP->maxBankAngle = maxBank;
}

}  // namespace skyrend
