/*
 * Stops a landing aircraft with a hook and a wire that hold references to each other. When a hook
 * enters a wire's trigger, the wire enters itself as the hook's caughtWire and takes from the hook
 * the body to brake and the point to pull at. It then pulls at each physics step until the
 * distance grows too long or the hook is raised, which broadcasts ReleaseNow to it. The landing
 * zone takes no part in this and only passes arrivals and departures on to the crew.
 */
#include "game/flight/carrier/arrester_gear.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/ribbons.h"
#include "game/flight/systems/sim_aircraft_hook_control.h"

namespace skyrend {

COMPONENT(SimArresterHook, FIELDS(aircraftRig, tHookTop, hookController, caughtWire));
COMPONENT(SimArresterWire,
          FIELDS(rigBoat, wireMinLen, wireMaxLen, wireStrenFactor, tLeftMail, tRightNail,
                 wireRenderer1, wireRenderer2, tAircraft, wireLen),
          MESSAGES(ReleaseNow));
COMPONENT(SimArresterLandingZone, FIELDS(eventMsgReceivers, tTarget));

void SimArresterHook::onFrame() {
  const bool down = hookController && hookController->hookDown;
  if (!down) {
    // Emptying caughtWire in the same step means the wire is told once, not at each frame with the
    // hook up.
    if (const auto wire = std::exchange(caughtWire, nullptr)) wire->broadcast("ReleaseNow");
    object().setLocalRotation({});
  }
  // The tip can touch wires only while the hook is down and empty, so it cannot catch a second
  // one. A wire that lets go by itself leaves caughtWire set, so the hook must be raised before it
  // can catch again.
  if (const auto tip = get<Collider>()) tip->setEnabled(down && !caughtWire);
  if (!caughtWire) return;
  const Vec3 toWire =
      object().parent()->directionToLocal(caughtWire->position() - object().position());
  // Only the pitch is kept, as the hinge cannot yaw or roll.
  object().setLocalEuler({toEuler(lookRotation(toWire)).x, 0, 0});
}

void SimArresterWire::onTriggerEnter(Collider& other) {
  if (other.tag() != "PlayerHook") return;
  if (const auto sound = get<AudioSource>()) sound->play();
  const Ref<SimArresterHook> hook = other.get<SimArresterHook>();
  if (!hook) return;
  hook->caughtWire = object();
  tHookTop = hook->tHookTop;
  rigAircraft = hook->aircraftRig;
  tAircraft = rigAircraft->object();
}

void SimArresterWire::onStep() {
  if (!tAircraft) return;
  wireLen = distance(tAircraft->position(), object().position());
  if (wireLen > wireMaxLen || !tHookTop || !rigAircraft) return ReleaseNow();
  if (wireLen <= wireMinLen) return;

  const Vec3 wanted = rigBoat ? rigBoat->velocity : tHookTop->forward() * rigAircraft->speed();
  // The pull grows with both distance and speed difference: at 20 m and 30 m/s, 250 * 20 * 30
  // gives 150000 N.
  rigAircraft->addForceAt((wanted - rigAircraft->velocity) * (wireStrenFactor * wireLen),
                          tHookTop->position());
}

void SimArresterWire::onLateFrame() {
  if (tAircraft && !tHookTop) return;
  const Vec3 left = tLeftMail->position(), right = tRightNail->position();
  wireRenderer1->points = {left, tAircraft ? tHookTop->position() : right};
  wireRenderer2->points = {right, tAircraft ? tHookTop->position() : left};
}

void SimArresterWire::ReleaseNow() {
  tAircraft = tHookTop = nullptr;
  rigAircraft = nullptr;
}

void SimArresterLandingZone::onTriggerEnter(Collider& other) {
  if (other.tag() != "Player" && (other.tag() != "Aircraft" || tTarget)) return;
  tTarget = other.object();
  tellCrew("AircraftEnter");
}

void SimArresterLandingZone::onTriggerLeave(Collider& other) {
  // The match is by name. The crew must be told before tTarget is cleared, as tellCrew sends
  // tTarget along.
  if (!tTarget || other.object().name() != tTarget->name()) return;
  tellCrew("AircraftExit");
  tTarget = nullptr;
}

void SimArresterLandingZone::tellCrew(Name message) const {
  for (const Ref<Object> crewman : eventMsgReceivers) {
    if (crewman) crewman->broadcast(message, tTarget);
  }
}

}  // namespace skyrend
