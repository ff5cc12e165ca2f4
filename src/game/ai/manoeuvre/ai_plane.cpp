/*
 * Chooses which manoeuvre flies the aircraft by switching the objects below it on and off.
 * Messages from those manoeuvres and the radar check just write aiMode; onFrame() notices that it
 * differs from prev_aiMode and lets enter() make the switch, so a change takes effect at the next
 * frame. Nearness to the ground overrides attacking, but is not looked for during takeoff or on
 * the route.
 */
#include "game/ai/manoeuvre/ai_plane.h"

#include "game/ai/manoeuvre/attack.h"
#include "game/ai/manoeuvre/flight_phases.h"
#include "game/ai/piloting.h"
#include "game/cockpit/sensors/sim_radar.h"
#include "game/core/show.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/flight/sim_plane_auto_pilot.h"

namespace skyrend {
namespace {

constexpr float kLookAhead = 10;  // s of flight

}  // namespace

COMPONENT(AIPlane,
          FIELDS(terrainWater, aiMode, radar, actionEnrouteWaypoint, actionClimb, actionAttack,
                 controlLimit_factor, gainPitch_factor, gainRoll_factor, minAGL, tallyTarget,
                 testDefend),
          MESSAGES(SetActionWaypoint, SetSkillIndex, OnTakeOffCompleted, OnClimbCompleted,
                   OnActionTrackCompleted, PilotEjected, EngageAttackMode, CheckDefense));

void AIPlane::SetActionWaypoint(std::vector<Ref<Object>> route) {
  actionEnrouteWaypoint->waypoints = std::move(route);
}

void AIPlane::SetSkillIndex(float skill) { actionAttack->skillFactor = skill; }

void AIPlane::onStart() {
  aircraft = getAbove<Body>()->getBelow<SimAircraft>();
  SimPlaneAutoPilot& autopilot = *aircraft->get<SimPlaneAutoPilot>();
  autopilot.isAI = autopilot.activate_auto_pilot = true;
  // These scale what the autopilot already holds, so a factor of 1 leaves it alone.
  autopilot.limitStickControl *= controlLimit_factor;
  autopilot.gainPitch *= gainPitch_factor;
  autopilot.gainRoll *= gainRoll_factor;
  SimAircraftControl& control = *aircraft->get<SimAircraftControl>();
  control.enablePilotInput = control.enableThrottleInput = false;

  prev_aiMode = aiMode;
  checkDefenseBrainSpeed = randomRange(0.5f, 3);
  // With prev_aiMode equal to aiMode, onFrame() does not call enter() for the starting mode, so
  // the radar watch has to begin here.
  if (aiMode == AIMode::Enrouting) watchRadar();
}

void AIPlane::onFrame() {
  if (aiMode != AIMode::Takeoff && aiMode != AIMode::Enrouting && nearsGround()) {
    aiMode = AIMode::Climb;
  }
  if (aiMode != prev_aiMode) enter(aiMode);
}

bool AIPlane::nearsGround() const {
  if (minAGL > 0 && aircraft->altitudeAGL <= minAGL) return true;
  // At 200 m/s the ray reaches 2000 m ahead along the nose. Standing still or moving backwards
  // gives no ray.
  const float reach = aircraft->fwdAirspeed * kLookAhead;
  return reach > 0 &&
         Physics::raycast(object().position(), object().forward(), reach, terrainWater);
}

void AIPlane::enter(AIMode mode) {
  // Drops the radar watch and an attack still waiting to start, so neither acts in the new mode.
  cancelAll();
  show(actionEnrouteWaypoint, false);
  show(actionClimb, false);
  show(actionAttack, false);
  prev_aiMode = aiMode = mode;  // whatever those have just reported

  if (mode == AIMode::Attacking) callAfter("EngageAttackMode", randomRange(0, 5));
  if (mode == AIMode::Climb) show(actionClimb, true);
  if (mode == AIMode::Enrouting) {
    show(actionEnrouteWaypoint, true);
    watchRadar();
  }
}

void AIPlane::watchRadar() {
  if (radar) repeat("CheckDefense", checkDefenseBrainSpeed, checkDefenseBrainSpeed);
}

void AIPlane::EngageAttackMode() { show(actionAttack, true); }

void AIPlane::CheckDefense() {
  tallyTarget = radar->targetListCount > 0;
  // The exchange stands first so that testDefend is used up even when the radar has found someone.
  if (std::exchange(testDefend, false) || tallyTarget) aiMode = AIMode::Attacking;
}

}  // namespace skyrend
