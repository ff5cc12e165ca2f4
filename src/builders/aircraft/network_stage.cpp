/*
 * Registers a network proxy for each aircraft code in the vehicle sheets, and gives a built
 * aircraft its state sync and, for an observer, the controller that holds its animation mixer and
 * wheels.
 */
#include "builders/aircraft/aircraft_build.h"
#include "builders/network_proxy.h"
#include "engine/physics/wheel_collider.h"
#include "game/core/vehicle_sheets.h"
#include "game/flight/animation_mixer.h"
#include "game/net/proxy/state_observer_controller.h"

namespace skyrend {

RESOURCES(aircraftProxies) {
  // All that fly move by the same rule.
  for (const std::string& code : VehicleSheets::codes("aircraft")) {
    defineNetworkProxy(code, AircraftType::land_fighter);
  }
}

void networkStage(AircraftBuild& build) {
  addStateSync(build.root, build.role);
  if (!build.isObserver()) return;
  auto& states = build.root.add<StateObserverController>();
  // Mixer and wheels must already be attached when this runs.
  states.animationMixer = build.root.getBelow<AnimationMixer>();
  states.wheelColliders = build.root.allBelow<WheelCollider>();
}

}  // namespace skyrend
