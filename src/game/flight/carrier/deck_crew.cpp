/*
 * Turns the state of the catapult and the wires into the signals of two crewmen. Both take a
 * target from AircraftEnter, turn to it at each frame and poll their gear in SlowUpdate. The
 * shooter sends a message up when his catapult changes mode, and his remotePlayAni handlers play
 * the clip if the id is his own. The arrester plays his clips directly and can also find a target
 * on a wire.
 */
#include "game/flight/carrier/deck_crew.h"

#include "engine/animation/animation_player.h"
#include "game/flight/carrier/arrester_gear.h"

namespace skyrend {

COMPONENT(DeckCrewman, FIELDS(clipIdle, clipForward, clipStop, tTarget));
COMPONENT(SimCrewManShooter, BASE(DeckCrewman),
          FIELDS(shooterID, catapult, clipMaxPower, clipLaunch),
          MESSAGES(SlowUpdate, AircraftEnter, AircraftExit, remotePlayAniIdle, remotePlayAniForward,
                   remotePlayAniStop, remotePlayAniMax, remotePlayAniLaunch));
COMPONENT(SimCrewmanArrester, BASE(DeckCrewman), FIELDS(wires, clipLeft),
          MESSAGES(SlowUpdate, AircraftEnter, AircraftExit));

using enum SimCatapult::CatMode;

void DeckCrewman::faceTarget() {
  object().lookAt(object().position() + horizontal(tTarget->position() - object().position()));
}

bool DeckCrewman::attends(Ref<Object> aircraft) const {
  // Compares names, not references, so aircraft that share a name count as the same one.
  return tTarget && aircraft && aircraft->name() == tTarget->name();
}

void DeckCrewman::signal(Name clip) {
  AnimationPlayer& player = *get<AnimationPlayer>();
  player.stop();
  player.clip = clip;
  player.play();
}

bool DeckCrewman::isSignalling(Name clip) const { return get<AnimationPlayer>()->clip == clip; }

void SimCrewManShooter::onStart() {
  takePost();
  signal(clipIdle);
  repeat("SlowUpdate", 3, 1);
}

void SimCrewManShooter::onFrame() {
  if (!tTarget) return returnToPost();
  // He stops turning once the launch begins, and so keeps the heading he had then.
  if (catapult->catMode != Launch) faceTarget();
}

void SimCrewManShooter::SlowUpdate() {
  const SimCatapult::CatMode mode = catapult->catMode;
  // Launch followed by Idle means that the aircraft has left the track. This must come before the
  // exchange below, which overwrites the mode last seen.
  if (mode == Idle && prevCatmode == Launch) tTarget = nullptr;
  if (std::exchange(prevCatmode, mode) == mode) return;
  if (!tTarget) return void(sendUp("PlayAniIdle", shooterID));
  switch (mode) {
    case Idle: sendUp("PlayAniForward", shooterID); break;
    case Attach: sendUp("PlayAniStop", shooterID); break;
    case Rampup: sendUp("PlayAniMax", shooterID); break;
    case Launch: sendUp("PlayAniLaunch", shooterID); break;
    // The catapult stays in Align for a single physics step, so a poll seldom sees it and no
    // signal belongs to it.
    case Align: break;
  }
}

void SimCrewManShooter::AircraftEnter(Ref<Object> aircraft) {
  // The player's aircraft takes over from whatever he attends to, while another aircraft gets him
  // only when he is free.
  if (aircraft->tag() != "Player" && (aircraft->tag() != "Aircraft" || tTarget)) return;
  tTarget = aircraft;
  signal(clipForward);
}

void SimCrewManShooter::AircraftExit(Ref<Object> aircraft) {
  if (!attends(aircraft)) return;
  tTarget = nullptr;
  signal(clipIdle);
}

void SimCrewManShooter::signalIfMine(int id, Name clip) {
  if (id == shooterID) signal(clip);
}

void SimCrewmanArrester::onStart() {
  takePost();
  repeat("SlowUpdate", 1, 1);
}

void SimCrewmanArrester::onFrame() {
  if (tTarget) faceTarget();
}

void SimCrewmanArrester::SlowUpdate() {
  constexpr float kClose = 50;  // m
  if (!tTarget) return watchWires();
  // A wire clears its tAircraft when it lets go, which is how he learns of the release.
  if (caughtWire && !caughtWire->tAircraft) {
    caughtWire = nullptr;
    signal(clipForward);
  }
  // Checking the current clip keeps it from starting anew at each poll.
  if (distance(object().position(), tTarget->position()) < kClose && !isSignalling(clipLeft)) {
    signal(clipLeft);
  }
}

void SimCrewmanArrester::watchWires() {
  for (const Ref<SimArresterWire> wire : wires) {
    if (!wire || !wire->tAircraft) continue;
    tTarget = wire->tAircraft;
    caughtWire = wire;
    signal(clipStop);
  }
}

void SimCrewmanArrester::AircraftEnter(Ref<Object> aircraft) {
  // Unlike the shooter, he stays with the first aircraft, even when the player's comes later.
  if (tTarget) return;
  tTarget = aircraft;
  signal(clipForward);
}

void SimCrewmanArrester::AircraftExit(Ref<Object> aircraft) {
  if (!attends(aircraft)) return;
  tTarget = nullptr;
  caughtWire = nullptr;
  returnToPost();
  signal(clipIdle);
}

}  // namespace skyrend
