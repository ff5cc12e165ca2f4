/*
 * Finds the aircraft's parts for the manoeuvres built on this class and gives each the same
 * ending: deactivation cancels its delayed calls, then runs conclude().
 */
#include "game/ai/manoeuvre/manoeuvre.h"

#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/flight/sim_plane_auto_pilot.h"

namespace skyrend {

COMPONENT(Manoeuvre, MESSAGES(StopAction));

void Manoeuvre::onCreate() {
  aircraft = getAbove<Body>()->getBelow<SimAircraft>();
  control = aircraft->get<SimAircraftControl>();
  autopilot = aircraft->get<SimPlaneAutoPilot>();
}

void Manoeuvre::onDisable() {
  // Comes first, so that a StopAction still pending cannot end the next activation early.
  cancelAll();
  if (autopilot && autopilot->running()) conclude();
}

void Manoeuvre::stopWithin(float least, float most) {
  if (least > 0 || most > 0) callAfter("StopAction", randomRange(least, most));
}

void Manoeuvre::reportCompletion(bool wanted) {
  if (wanted) sendUp("ActionCompleted");
}

}  // namespace skyrend
