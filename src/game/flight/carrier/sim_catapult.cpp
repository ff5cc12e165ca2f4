/*
 * Takes the player's aircraft from the trigger to the end of the track, with catMode as the state
 * that the physics step, the timers and the crew share. Idle, Align and Attach follow on
 * successive steps, AttachDone sets Rampup after attachDelay, and MaxPower sets Launch. The pull
 * starts in Rampup, against the raised blocker, and the aircraft is let go when the delayed Launch
 * call drops the blocker. If the aircraft is lost on the way, the next step stands everything
 * down.
 */
#include "game/flight/carrier/sim_catapult.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "game/core/battle/room_chat_lines.h"
#include "game/flight/carrier/sim_carrier.h"
#include "game/flight/carrier/sim_catapult_data.h"
#include "game/flight/sim_aircraft_control.h"

namespace skyrend {

COMPONENT(SimCatapult,
          FIELDS(catID, tPuller, blocker, attachDelay, carrierAnimationMixer, blastDoorAniName,
                 catMode, tAircraft, launchForce),
          MESSAGES(MaxPower, AttachNow, AttachDone, Launch, remoteCatapultLaunchSoundPlay,
                   remoteCatapultBlastDoor_Raise, remoteCatapultBlastDoor_Lower));

void SimCatapult::onStart() {
  blocker->setActive(false);
  chatAgent = Scene::first<RoomChatLines>();
}

void SimCatapult::onTriggerEnter(Collider& other) {
  const Ref<SimCatapultData> data = other.get<SimCatapultData>();
  if (other.tag() != "Player" || !data) return;
  tAircraft = other.object();
  launchForce = data->launchForce;
  blocker->setLocalPosition({Vec2(blocker->localPosition()), data->blocker_Z_dist});

  // Held by its nose or its propeller, the aircraft would be wrecked before it left.
  std::vector<Ref<Collider>> parts = tAircraft->allBelow<Collider>(Search::All);
  // The collider that entered the trigger is taken off the list, as it is the one the blocker must
  // still hold.
  std::erase(parts, Ref<Collider>(other));
  blocker->get<Collider>()->ignore(parts);
}

void SimCatapult::onTriggerLeave(Collider& other) {
  // During a launch the aircraft is meant to run out of the trigger, so it is kept until pull has
  // finished with it.
  if (other.tag() == "Player" && catMode != CatMode::Launch) tAircraft = nullptr;
}

void SimCatapult::onStep() {
  if (!tAircraft) {
    catMode = CatMode::Idle;
    if (prevCatMode != CatMode::Idle) standDown();
  } else {
    const Vec3 attitude = tAircraft->euler();
    tAircraft->setEuler({attitude.x, object().euler().y, attitude.z});
    // Returning here leaves prevCatMode at Attach, so the first step after a launch still finds a
    // change and runs standDown.
    if (catMode == CatMode::Rampup || catMode == CatMode::Launch) return pull();
    lineUp();
  }
  prevCatMode = catMode;
}

void SimCatapult::lineUp() {
  if (catMode == CatMode::Idle) {
    // Only the place on the deck is taken from the catapult, while the aircraft keeps its own
    // height.
    tAircraft->setPosition(horizontal(object().position()) + kUp * tAircraft->position().y);
    catMode = CatMode::Align;
  } else if (catMode == CatMode::Align) {
    blocker->setActive(true);
    callAfter("AttachNow", 0);
    catMode = CatMode::Attach;
    // Kept apart from tAircraft, which is cleared when the aircraft rolls out, so that its
    // steering can still be given back.
    unsteerable_ = tAircraft;
    tAircraft->broadcast("DisableSteering");
  }
}

void SimCatapult::pull() {
  constexpr float kReleaseDistance = 10;  // m
  if (catMode == CatMode::Rampup) watchThrottle();
  const Vec3 toEnd = tPuller->position() - tAircraft->position();
  if (length(toEnd) > kReleaseDistance) {
    // The force has the same size all along the track, as only the direction comes from the
    // distance.
    tAircraft->get<Body>()->addForce(normalized(toEnd) * launchForce);
    return;
  }
  restoreSteering();
  tAircraft = nullptr;
  catMode = CatMode::Idle;
  sendUp("CatapultBlastDoor_Lower", catID);
}

void SimCatapult::watchThrottle() {
  constexpr float kFull = 0.98f;
  const auto control = tAircraft->getBelow<SimAircraftControl>();
  if (control && control->inputThrottle >= kFull) tAircraft->send("MaxPowerON");
}

void SimCatapult::standDown() {
  // A timer left running could otherwise put the next aircraft into Rampup before its own delay is
  // over.
  cancelAll();
  blocker->setActive(false);
  restoreSteering();
  sendUp("CatapultBlastDoor_Lower", catID);
}

void SimCatapult::restoreSteering() {
  // Emptying the reference first makes a second call do nothing, which matters as both pull and
  // standDown come here after a launch.
  if (const auto aircraft = std::exchange(unsteerable_, nullptr))
    aircraft->broadcast("EnableSteering");
}

void SimCatapult::callOut(const std::string& order) const {
  if (chatAgent) chatAgent->AddMessage(order);
}

void SimCatapult::AttachNow() {
  logInfo("Catapult Attaching");
  callOut("IDLE your throttle!");
  callAfter("AttachDone", attachDelay);
  sendUp("CatapultBlastDoor_Raise", catID);
}

void SimCatapult::AttachDone() {
  logInfo("======== Catapult Attach Done, Rampup!");
  callOut("MAX POWER!");
  catMode = CatMode::Rampup;
}

void SimCatapult::MaxPower() {
  // The throttle is reported at every step of Rampup, so calls after the first must not set
  // another launch timer.
  if (catMode != CatMode::Rampup) return;
  catMode = CatMode::Launch;
  callAfter("Launch", static_cast<float>(randomInt(3, 7)));
}

void SimCatapult::Launch() {
  blocker->setActive(false);
  if (tAircraft) tAircraft->broadcast("CatapultLaunchSoundPlay");
  sendUp("CatapultLaunchSoundPlay", catID);
}

void SimCatapult::remoteCatapultLaunchSoundPlay(int id) {
  const Ref<AudioSource> sound = get<AudioSource>();
  if (id == catID && sound) sound->play();
}

void SimCatapult::remoteCatapultBlastDoor_Raise(int id) {
  // Both door calls reach every catapult that gets the message, and the id picks the one
  // concerned. The door rises at speed 2 and goes down at 1, in reverse.
  if (id == catID) carrierAnimationMixer->PlayAnimationToggle(blastDoorAniName, 2, false);
}

void SimCatapult::remoteCatapultBlastDoor_Lower(int id) {
  if (id == catID) carrierAnimationMixer->PlayAnimationToggle(blastDoorAniName, 1, true);
}

}  // namespace skyrend
