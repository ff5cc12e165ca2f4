/*
 * Sets up the panels that lift, steer and steady an aeroplane, each a child object whose
 * SimAirfoil takes a share of the recipe's wing area. They hang in two groups, Wings and Tail,
 * which carry the section profiles. The control law is handed the ailerons, elevators and rudder,
 * so build.state and build.control must be set beforehand. addFlaps later looks up the wing panels
 * by path, which ties it to the names made here.
 */
#include "builders/aircraft/flight/flight_build.h"
#include "game/flight/aero/airfoil_profiles.h"
#include "game/flight/aero/sim_airfoil.h"

namespace skyrend {
namespace {

// Shares of the span.
constexpr float kWingStation = 0.22f;
constexpr float kAileronStation = 0.38f;
constexpr float kElevatorStation = 0.08f;

constexpr float kUpright = 90;  // degrees

struct Panel {
  std::string name;
  Vec3 place;
  float share;  // of the wing area
  float roll = 0;
  float trim = 0;
};

SimAirfoil& addPanel(FlightBuild& build, Object& group, const Panel& panel) {
  SimAirfoil& surface =
      group.addChild(panel.name + "Lift", panel.place, fromEuler(0, 0, panel.roll))
          .add<SimAirfoil>();
  surface.aircraft = build.state;
  surface.atmosphere = build.atmosphere;
  surface.wingArea = panel.share * build.recipe.wingArea;
  surface.alpha_trim = panel.trim;
  return surface;
}

}  // namespace

void addSurfaces(FlightBuild& build) {
  using Recipe = FlightRecipe;
  Object& wings = build.simulation.addChild("Wings");
  Object& tail = build.simulation.addChild("Tail");
  wings.add<SimNACA_2412>();
  tail.add<SimNACA_plate>();
  SimAircraftControl& control = *build.control;
  const float trim = build.recipe.wingTrim;
  const Vec3 aft = kForward * -build.recipe.tailArm;

  for (const bool left : {true, false}) {
    const std::string side = left ? "Left" : "Right";
    // Stations are shares of the whole span, so 0.5 would be the tip: with a span of 10 m the left
    // aileron sits 3.8 m to the left.
    const Vec3 outward = kRight * (left ? -build.sheet.span : build.sheet.span);
    const float roll = left ? -build.recipe.dihedral : build.recipe.dihedral;
    // Both passes write alphaProbe and the right side comes second, so the right wing's panel is
    // the one that stays.
    build.state->alphaProbe = addPanel(
        build, wings, {side + "Wing", outward * kWingStation, Recipe::kWingShare, roll, trim});
    (left ? control.ailLeft : control.ailRight) =
        addPanel(build, wings,
                 {side + "Aileron", outward * kAileronStation, Recipe::kAileronShare, roll,
                  trim + Recipe::kWashout});
    (left ? control.eleLeft : control.eleRight) =
        addPanel(build, tail,
                 {side + "Elevator", aft + outward * kElevatorStation, Recipe::kElevatorShare, 0,
                  build.recipe.tailTrim});
  }
  addPanel(build, tail, {"Stabiliser", aft, Recipe::kStabiliserShare, 0, build.recipe.tailTrim});
  addPanel(build, tail, {"Fin", aft, Recipe::kFinShare, kUpright});
  control.rudder = addPanel(build, tail, {"Rudder", aft, Recipe::kRudderShare, kUpright});
  addPanel(build, tail, {"Fuselage", {}, Recipe::kFuselageShare, kUpright});
}

}  // namespace skyrend
