/*
 * Builds the power plant of a simulated aircraft, or just turns the propellers of one without
 * engines. Each engine position gets a SimTurbineEngine, whatever its kind, and then a propeller,
 * a jet or a rotor that draws on it. The recipe's thrust is that of the whole aircraft, so
 * propellers and jets divide it by the sheet's engine count. The fuel model comes last, because it
 * searches the simulation object for the engine and thrust components added before. The path
 * without engines adds AnimationControl components instead and ties them to the body at the end.
 */
#include "builders/aircraft/flight/flight_build.h"
#include "engine/animation/animation_player.h"
#include "engine/render/renderer.h"
#include "game/flight/animation_control.h"
#include "game/flight/engines/jet_thrust.h"
#include "game/flight/engines/sim_engine_exhaust_temp.h"
#include "game/flight/engines/sim_prop_animation.h"
#include "game/flight/engines/sim_prop_thrust.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/flight/helicopter/sim_heli_rotor.h"
#include "game/flight/systems/sim_fuel_consumption.h"

namespace skyrend {
namespace {

// A turbine reaches so low an idle on its starter within seconds, also in the hard flight model.
constexpr float kTurbineIdleRpm = FlightRecipe::kTurbineIdleRpm;
constexpr float kTurbineMostRpm = FlightRecipe::kTurbineMostRpm;
constexpr float kRotorRpm = 324;
/// Blades are drawn this much slower than they turn, or they would strobe.
constexpr float kShownSpin = 0.3f;

// Litres an hour at full power.
constexpr float kBurnPerHorsepower = 0.3f;
// The sheet's engine power is thus in kilonewtons for a jet and in horsepower for the rest,
// helicopters included.
constexpr float kBurnPerKilonewton = 110;
constexpr float kIdleBurn = 0.1f;  // of that

// A model may lack a part, which then yields an empty reference instead of a failed lookup.
Ref<Renderer> rendererOf(Ref<Object> part) { return part ? part->get<Renderer>() : nullptr; }

/// The clip speed for each rpm; 0 if the model has no such clip.
float spinFactor(AnimationPlayer& player, const std::string& clip) {
  // For a clip of one turn that lasts 1 s, each rpm adds 1 / 60 * 0.3 = 0.005 to the speed: at
  // 2700 rpm it plays at 13.5, for 45 real turns a second.
  const ClipState* spin = player.find(clip);
  return spin ? spin->length() / 60 * kShownSpin : 0;
}

// Sets what all kinds share, with a turbine's rpm range. addPropeller and addRotor overwrite some
// of it, so they must run afterwards.
SimTurbineEngine& addEngine(FlightBuild& build, Object& mount) {
  SimTurbineEngine& engine = mount.add<SimTurbineEngine>();
  engine.aircraftControl = build.control;
  engine.engineON = engine.useThrottle = true;
  engine.engineUPResponse = engine.engineDNResponse = 0.6f;
  engine.engineMinRPM = kTurbineIdleRpm;
  engine.engineMaxRPM = kTurbineMostRpm;
  if (!build.isPlayer()) return engine;

  SimEngineExhaustTemp& exhaust = mount.add<SimEngineExhaustTemp>();
  exhaust.simAircraft = build.state;
  exhaust.turbineEngine = engine;
  // Divided by the square of the top speed, so that the factor times the speed squared comes to
  // the same 0.04 flat out on every type.
  exhaust.coolDownFactor = 0.04f / square(build.recipe.topSpeed);  // two thirds hot when flat out
  return engine;
}

// The rpm limits have to be set first: the horsepower below is worked out from the highest and the
// blade display from the lowest.
void addPropeller(FlightBuild& build, SimTurbineEngine& engine, const AircraftParts::Engine& part) {
  const FlightRecipe& recipe = build.recipe;
  engine.isPistonEngine = true;
  engine.simAtmosphere_piston_only = build.atmosphere;
  engine.engineMinRPM = FlightRecipe::kIdleRpm;
  engine.engineMaxRPM = FlightRecipe::kMostRpm;
  engine.PistonEngineBoostFactor = FlightRecipe::kBoost;
  engine.pistonEngine_max_manifold_pressure_inHg = recipe.mostManifoldPressure;
  engine.powerCurve = recipe.powerCurve;

  const int count = build.sheet.engines.count();
  SimPropThrust& thrust = engine.object().add<SimPropThrust>();
  thrust.aircraft = build.state;
  thrust.turbineEngine = engine;
  // Solves the thrust model's formula backwards: the horsepower that gives this engine's share of
  // the thrust at full rpm. It need not equal the sheet's figure.
  thrust.enginePowerHP =
      recipe.thrust / count / (SimPropThrust::kThrustPerHorsepowerRpm * engine.engineMaxRPM);
  // The recipe's torque is meant for a single engine; with more, none is applied.
  thrust.engineTorqueFactor = count == 1 ? recipe.engineTorque : 0;

  // All engines share the one player on the model, so only the first call may add it.
  AnimationPlayer& player = build.parts.model->getOrAdd<AnimationPlayer>();
  // Without a clip the engine still pulls, but no blades are animated.
  if (part.spinClip.empty()) return;
  SimPropAnimation& animation = engine.object().add<SimPropAnimation>();
  animation.aircraft = build.state;
  animation.propEngine = engine;
  animation.propAnimation = player;
  animation.propAnimationClip = part.spinClip;
  animation.propAnimationFactor = spinFactor(player, part.spinClip);
  animation.propSpinRender = {rendererOf(part.disc)};
  animation.propStaticRender = {rendererOf(part.blades)};
  // With an idle of 600 rpm this is 750.
  animation.propMaxRenderStaticRPM = 1.25f * engine.engineMinRPM;  // idling blades can be seen
  animation.detailRange = movingPartsRange(build);
}

void addJet(FlightBuild& build, SimTurbineEngine& engine) {
  SimJetThrust& thrust = engine.object().add<SimJetThrust>();
  thrust.aircraft = build.state;
  thrust.atmosphere = build.atmosphere;
  thrust.turbineEngine = engine;
  // At full rpm and sea-level density, ratio * density * rpm gives back one engine's share of the
  // thrust.
  thrust.RPM_Thurst_Ratio = build.recipe.thrust / build.sheet.engines.count() /
                            (build.recipe.seaDensity * engine.engineMaxRPM);
}

/// Turns with the speed instead of an engine.
void addIdlePropeller(FlightBuild& build, const AircraftParts::Engine& part, float speed) {
  if (part.spinClip.empty()) return;
  AnimationControl& spin = build.simulation.add<AnimationControl>();
  spin.ani = build.parts.model->getOrAdd<AnimationPlayer>();
  spin.clip = part.spinClip;
  spin.speed = speed;
  spin.spinPropRenderer = rendererOf(part.disc);
  spin.damagePropRenderer = rendererOf(part.bentBlades);
  // There is no rpm here to choose between disc and blades, so the spinning look is set from the
  // start.
  if (spin.spinPropRenderer) spin.spinPropRenderer->setEnabled(true);
  if (const Ref<Renderer> blades = rendererOf(part.blades)) blades->setEnabled(false);
}

void addRotor(FlightBuild& build, SimTurbineEngine& engine) {
  constexpr float kHover = 0.6f;      // of the collective
  constexpr float kSpinDrag = 3.5f;   // per second, as in the easy flight model
  constexpr float kPitchRate = 0.6f;  // rad/s at full stick
  constexpr float kYawRate = 0.9f;    // rad/s at full pedal
  constexpr float kFastestTilt = 20;  // degrees nose down, at top speed
  const FlightRecipe& recipe = build.recipe;
  engine.useThrottle = false;
  build.body.angularDrag = kSpinDrag;
  // At top speed the drag, mass * density * speed * this, equals the forward pull of a rotor
  // tilted by 20 degrees, weight * tan 20°. For 70 m/s at 1.225 kg/m³ it is about 0.042.
  build.state->bodyDragCo = kGravity * tanDeg(kFastestTilt) / (recipe.seaDensity * recipe.topSpeed);

  SimHeliRotor& rotor =
      build.simulation.addChild("RotorHub", kUp * build.sheet.rotor.height).add<SimHeliRotor>();
  rotor.aircraft = build.state;
  rotor.aircraftControl = build.control;
  rotor.atmosphere = build.atmosphere;
  rotor.heliEngine = engine;
  // 324 / 8700 = 0.037 rotor turns for each turn of the engine.
  rotor.gearRatio = kRotorRpm / engine.engineMaxRPM;
  // Full collective lifts 1 / 0.6 = 1.67 times the weight, so 0.6 of it holds a hover.
  rotor.max_Rotor_Force = recipe.weight / kHover;
  // Angular drag ends the speeding up where torque = inertia * drag * rate. A pitch rate of 0.6
  // rad/s therefore takes 0.6 * 3.5 = 2.1 rad/s² times the inertia. This relies on the body's drag
  // set above.
  const Vec3 torque = recipe.inertia * kSpinDrag *
                      Vec3(kPitchRate, kYawRate, build.sheet.performance.rollRate * kDegToRad);
  // Pitch and roll are given per newton of rotor force, hence the division; the tail rotor's value
  // is the torque itself.
  rotor.forward_Rotor_Torque_Multiplier = torque.x / rotor.max_Rotor_Force;
  rotor.max_tail_Rotor_Force = torque.y;
  rotor.sideways_Rotor_Torque_Multiplier = torque.z / rotor.max_Rotor_Force;

  const AircraftParts::Engine& part = build.parts.rotor;
  // Turns at a fixed speed, apart from the rotor's rpm. It comes before the return, so a model
  // without a main rotor clip still gets it.
  addIdlePropeller(build, build.parts.tailRotor, 0.7f);
  if (part.spinClip.empty()) return;
  rotor.rotorsAnimation = build.parts.model->get<AnimationPlayer>();
  rotor.rotorsAnimationClip = part.spinClip;
  rotor.rotorAnimationFactor = spinFactor(*rotor.rotorsAnimation, part.spinClip);
  rotor.rotorSpinRender = {rendererOf(part.disc)};
  rotor.rotorStaticRender = {rendererOf(part.blades)};
  rotor.rotorMaxRenderStaticRPM = kRotorRpm / 2;
}

/// The fuel model watches one engine, so that one is given the thirst of all.
void addFuel(FlightBuild& build) {
  const EnginesSheet& engines = build.sheet.engines;
  SimFuelConsumption& fuel = build.simulation.add<SimFuelConsumption>();
  fuel.aircraftRigid = build.body;
  // The thrust kinds that the aircraft lacks stay empty, and the branches below choose by that.
  fuel.simTurbineEngine = build.simulation.getBelow<SimTurbineEngine>(Search::All);
  fuel.simPropThrust = build.simulation.getBelow<SimPropThrust>(Search::All);
  fuel.simJetThrust = build.simulation.getBelow<SimJetThrust>(Search::All);
  fuel.simHeliRotor = build.simulation.getBelow<SimHeliRotor>(Search::All);
  fuel.maxIntFuel = engines.fuel;
  // The recipe caps the fuel's mass at a tenth of the aircraft's, so this can be less than real
  // fuel's density: 500 litres in a 3000 kg aircraft weigh 300 kg, not 360, which makes 0.6 kg a
  // litre.
  fuel.fuelDensity = build.recipe.fuelMass / engines.fuel;

  const float perUnit = fuel.simJetThrust ? kBurnPerKilonewton : kBurnPerHorsepower;
  // One engine of 1000 hp burns 300 litres an hour, at 0.72 kg a litre 216 kg; idle is a tenth of
  // that.
  const float fullBurn = engines.count() * engines.power * perUnit * fuel.fuelDensity;  // kg/h
  fuel.flowRate_idle_kg_per_hour = kIdleBurn * fullBurn;
  if (fuel.simPropThrust) {
    // Pounds per horsepower and hour. The burn is that of all engines but the horsepower that of
    // one, so a twin's figure is double.
    fuel.TSFC = fullBurn / (fuel.simPropThrust->enginePowerHP * kPoundsToKg);
  } else if (fuel.simJetThrust) {
    fuel.TSFC = fullBurn * 1000 / (fuel.simJetThrust->RPM_Thurst_Ratio * kTurbineMostRpm);
  } else {
    fuel.TSFC = fullBurn * 2 / (kTurbineMostRpm * build.recipe.seaDensity);
  }
}

}  // namespace

// Exhausts, and for propellers the model's engine parts, are read by the same index as the
// airframe's engines, so these lists must match in order and length.
void addEngines(FlightBuild& build) {
  Object& engines = build.simulation.addChild("Engines");
  for (std::size_t i = 0; i < build.airframe.engines.size(); ++i) {
    // Level with the centre of mass, so that power does not change the trim.
    const Vec3 outlet = build.airframe.exhausts[i];
    const Vec3 place{build.airframe.engines[i].x, 0, outlet.z};
    SimTurbineEngine& engine =
        addEngine(build, engines.addChild(fmt::format("Engine{}", i + 1), place));
    // Asked first, so that a helicopter gets its rotor whatever engine kind its sheet names.
    if (build.sheet.helicopter()) {
      addRotor(build, engine);
    } else if (build.sheet.engines.kind == EngineKind::Jet) {
      addJet(build, engine);
    } else {
      addPropeller(build, engine, build.parts.engines[i]);
    }
  }
  addFuel(build);
}

// Parts without a spin clip are skipped, so the rotor calls do nothing for a model that has no
// rotors.
void addIdlePropellers(FlightBuild& build) {
  for (const AircraftParts::Engine& part : build.parts.engines) addIdlePropeller(build, part, 0.7f);
  addIdlePropeller(build, build.parts.rotor, 0.2f);
  addIdlePropeller(build, build.parts.tailRotor, 0.7f);
  // Done in one pass after all have been added, since addIdlePropeller leaves the body unset.
  for (const auto spin : build.simulation.allBelow<AnimationControl>(Search::All)) {
    spin->mainRig = build.body;
  }
}

}  // namespace skyrend
