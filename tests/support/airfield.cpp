/*
 * Sets up an offline scene from a few bare roots, found by tag or layer, and puts player aircraft
 * into it. The code of a vehicle sheet leads to its templates, and their player path to the
 * template that is instantiated.
 */
#include "support/airfield.h"

#include "engine/physics/collider.h"
#include "game/core/global.h"
#include "game/core/layers.h"
#include "game/core/vehicle_sheets.h"
#include "game/flight/engines/sim_prop_thrust.h"
#include "game/flight/engines/sim_turbine_engine_job_system.h"
#include "services/realtime/realtime.h"

namespace skyrend {

void openAirfield() {
  Realtime::goOffline();
  Global::onlineMode = OnlineMode::Unlimited;
  Scene::create("SeaLevel").setTag("SeaLevel");
  Object& ground = Scene::create("Ground");
  ground.setLayer(layers::kTerrain);
  ground.setTag("PavedSurface");
  ground.add<PlaneCollider>();
  Object& jobs = Scene::create("Jobs");
  jobs.add<SimTurbineEngineJobSystem>();
  jobs.add<SimPropThrustJobSystem>();
}

Object& spawnAircraft(std::string_view code, Vec3 place) {
  return Template::get(VehicleSheets::templates(code).playerPath()).instantiate(place);
}

}  // namespace skyrend
