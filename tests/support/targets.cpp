/*
 * Puts computer-driven vehicles into a scene for tests: aircraft and surface units alike come from
 * one template lookup by sheet code and start level, turned only by their heading.
 */
#include "support/targets.h"

#include "builders/network_proxy.h"
#include "engine/physics/physics.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/core/sea_level.h"
#include "game/core/vehicle_sheets.h"
#include "game/flight/sim_plane_auto_pilot.h"

namespace skyrend {

namespace {

Object& instantiate(std::string_view code, Vec3 position, float heading) {
  return computerVehicle(code).instantiate(position, fromEuler(0, heading, 0));
}

}  // namespace

Template computerVehicle(std::string_view code) {
  const std::string path = VehicleSheets::templates(code).ai;
  // The actor's template is preferred; the sheet's own path serves only where none is found.
  const Template actor = Template::find(aiActorPath(path));
  return actor ? actor : Template::get(path);
}

Object& launchDrone(std::string_view code, Vec3 position, float heading, float speed) {
  Object& drone = instantiate(code, position, heading);
  if (const Ref<Object> brain = drone.findChild("Brain")) brain->destroy();
  // This frame runs before speed and autopilot are set, so nothing the aircraft does in it can
  // overwrite them.
  Scene::runFrame();
  drone.get<Body>()->velocity = drone.forward() * speed;
  SimPlaneAutoPilot& autopilot = *drone.getBelow<SimPlaneAutoPilot>();
  autopilot.cancel("StartAutoPilot");  // that of the air start, which would turn it to the north
  autopilot.StartAutoPilot();
  // These follow StartAutoPilot so that they have the last word over its values.
  autopilot.activate_auto_pilot = autopilot.headingLCK = true;
  autopilot.setASL = fromSeaLevel(drone.position()).y;
  autopilot.setHeadingVector = {0, heading, 0};
  autopilot.setAirSpeed = speed;
  return drone;
}

Object& placeUnit(std::string_view code, Vec3 above, float heading) {
  // The ray points straight down, so start above the surface: from {0, 500, 0} over ground at 40
  // m, the unit stands at {0, 40, 0}.
  return instantiate(
      code, Physics::raycast(above, -kUp, kInfinity, layers::kGroundMask).value().point, heading);
}

SimDamagablePart& unitOf(const Object& vehicle) { return *vehicle.get<SimDamagablePart>(); }

}  // namespace skyrend
