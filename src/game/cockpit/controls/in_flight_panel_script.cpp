/*
 * Waits three seconds after start, then switches the panel camera off if a gamepad is present. A
 * tap from "tapReadyForTakeoff" hides the button and sends "StartLauncher" to the flight
 * environment.
 */
#include "game/cockpit/controls/in_flight_panel_script.h"

#include "engine/render/camera.h"
#include "game/cockpit/cameras/menu_cameras.h"
#include "game/cockpit/controls/gamepad.h"
#include "game/core/show.h"
#include "game/core/surroundings.h"

namespace skyrend {

COMPONENT(InFlightPanelScript, FIELDS(FlightEnvironmentObject, cameraMover, ReadyForTakeoff),
          MESSAGES(TouchTap, SlowStart));

void InFlightPanelScript::SlowStart() {
  if (!GamePadMainController::gamePadAvailable || !cameraMover) return;
  if (const auto camera = cameraMover->get<Camera>()) camera->setEnabled(false);
}

void InFlightPanelScript::TouchTap(const std::string& source) {
  if (source != "tapReadyForTakeoff") return;
  show(ReadyForTakeoff, false);
  // Looked up at the first tap unless the scene has set it, then kept for later taps.
  if (!FlightEnvironmentObject) FlightEnvironmentObject = flightEnvironment();
  FlightEnvironmentObject->broadcastRequired("StartLauncher");
}

}  // namespace skyrend
