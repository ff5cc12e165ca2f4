/*
 * Carries one pilot's dogfight between the two job systems and the aircraft. onCreate looks up the
 * aircraft's parts, and onStart enters the pilot in both systems, which then write its aim, stick,
 * fire flag and torque into its fields. onFrame passes the stick and airspeed on, while onStep
 * applies the torque to the body. Losing the target or flying too low is reported upward, and
 * disabling the pilot gives the stick back.
 */
#include "game/ai/mission/dog_fight_ai.h"

#include "game/ai/mission/action_manager_ai.h"
#include "game/ai/mission/dog_fight_jobs.h"
#include "game/ai/piloting.h"
#include "game/combat/weapons_manager.h"
#include "game/core/surroundings.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/flight/sim_plane_auto_pilot.h"

namespace skyrend {
namespace {

constexpr float kTriggerSpacing = 0.025f;  // s

}  // namespace

COMPONENT(DogFight_AI,
          FIELDS(myTarget, rollFactor, pitFactor, ruddFactor, manuverFactor, skillFactor,
                 firingMinAgle, _firingRange, minimumAGL, targetRangeMin, turnTorque, targetDist),
          MESSAGES(RadarUpdate, FireNow, PlayerDestroyed, EngineFailed, Explode));
STATICS(DogFight_AI, globalControlGainFactor);

void DogFight_AI::onCreate() {
  const ActionManager_AI& brain = *getAbove<ActionManager_AI>();
  myRigid = brain.aircraftRoot().get<Body>();
  aircraft = brain.aircraft;
  control = aircraft->get<SimAircraftControl>();
  autopilot = aircraft->get<SimPlaneAutoPilot>();
  vne_ms = aircraft->topSpeed_ms;
  // The gain is folded in once, so a later change to it does not reach this pilot. The default
  // factors become 1.3 for roll and 0.65 for pitch.
  rollFactor *= globalControlGainFactor;
  pitFactor *= globalControlGainFactor;
}

void DogFight_AI::onStart() {
  if (skillFactor == 0) skillFactor = randomRange(0.55f, 0.9f);
  skillFactor += randomRange(-0.2f, 0.1f);
  if (const auto jobs = Scene::first<DogFight_AI_JobSystem>()) jobs->Add(*this);
  if (const auto jobs = Scene::first<DogFight_AI_JobSystem2>()) jobs->Add(*this);
}

void DogFight_AI::onEnable() {
  Object& root = myRigid->object();
  // Skill buys height: 0.5 gives 3000 m, 0.9 gives 1000 m.
  minimumAGL = 5500 - 5000 * skillFactor;
  if (minimumAGLCap > 0) minimumAGL = std::min(minimumAGL, minimumAGLCap);
  root.broadcast("_SetGunConvergence", _firingRange);
  takeStick(*autopilot);
  const Ref<WeaponsManager> weapons = root.getBelow<WeaponsManager>();
  weaponGroup = weapons ? &weapons->object() : nullptr;
  if (weaponGroup) weaponGroup->broadcast("JettisonNow");
}

void DogFight_AI::onDisable() {
  cancel("FireNow");
  // FireNow queues itself again while this flag is set, so both the pending call and the flag must
  // go.
  fireNow = false;
  if (autopilot) returnStick(*autopilot);
  sendUp("OnActionTrackCompleted");
}

// This can only lower the height now in force. A height of 0 lifts the cap, but the old minimum
// stays until the next onEnable.
void DogFight_AI::capMinimumAGL(float height) {
  minimumAGLCap = height;
  if (minimumAGLCap > 0) minimumAGL = std::min(minimumAGL, minimumAGLCap);
}

void DogFight_AI::RadarUpdate() {
  if (myTarget && !isOutOfTheFight(*myTarget)) return;
  myTarget = nullptr;
  object().sendUpRequired("DisableAttackMode");
}

void DogFight_AI::Explode() {
  isExplode = true;
  myTarget = nullptr;
  object().setActive(false);
}

void DogFight_AI::onFrame() {
  if (!myTarget || isExplode) return;
  if (std::exchange(AGL_too_low, false)) return void(sendUp("AGLTooLow"));
  autopilot->setAirSpeed = _setAutoAirspeed;
  control->inputAil = inAileron;
  control->inputEle = inElevator;
  control->inputRud = inRudder;
  // Taking the flag means the second job has to set it again for fire to go on. The pending check
  // keeps one chain of FireNow calls from starting beside another.
  if (std::exchange(fireNow, false) && !isPending("FireNow")) callAfter("FireNow", 0);
}

void DogFight_AI::FireNow() {
  if (weaponGroup) weaponGroup->broadcast("Trigger");
  if (fireNow) callAfter("FireNow", kTriggerSpacing);
}

void DogFight_AI::onStep() {
  // The torque from the last job result is used for each step until a new one arrives. A failed
  // engine ends this help, though onFrame still moves the stick.
  if (myTarget && !isEngineFailed && !isExplode) myRigid->addLocalTorque(relTorque);
}

}  // namespace skyrend
