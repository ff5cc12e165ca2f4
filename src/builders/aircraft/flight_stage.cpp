#include "builders/aircraft/flight/flight_build.h"
#include "builders/aircraft/model/aircraft_model.h"
#include "builders/sounds/sources.h"
#include "engine/animation/animation_player.h"
#include "game/core/behaviours/snaps.h"
#include "game/flight/aircraft_master_setting.h"
#include "game/flight/carrier/sim_catapult_data.h"
#include "game/flight/helicopter/sim_heli_auto_pilot.h"
#include "game/flight/sim_aircraft_over_speeding.h"
#include "game/flight/sim_plane_auto_pilot.h"
#include "game/flight/systems/sim_auto_air_brake.h"
#include "game/flight/systems/sim_auto_canopy.h"

namespace skyrend {
namespace {

constexpr float kBreakUpSpeed = 1.3f;  // of the top speed

/// The computer's fighter pilot knows nothing of saving energy, and with the sheet's climb every
/// fight would sink to the treetops. His aircraft gets a better one, and the same top speed. It
/// flies by set-points, and keeps the trim of a cruise, for which its steering was tuned.
FlightRecipe recipeFor(const AircraftBuild& aircraft) {
  constexpr float kComputersClimb = 1.6f;
  if (!aircraft.isAi()) return FlightRecipe(aircraft.sheet);
  if (aircraft.sheet.kind != AircraftKind::Fighter) {
    return FlightRecipe(aircraft.sheet, FlightRecipe::Trim::Cruise);
  }
  AircraftSheet sheet = aircraft.sheet;
  sheet.performance.climbRate *= kComputersClimb;
  return FlightRecipe(sheet, FlightRecipe::Trim::Cruise);
}

void fitRoot(FlightBuild& build) {
  Object& root = build.root;
  root.setTag(build.isPlayer() ? Name("Player") : Name("Aircraft"));
  AircraftMasterSetting& master = root.add<AircraftMasterSetting>();
  master.isAI_Aircraft = build.isAi();
  master.isREMOTE = build.isObserver();
  // Zones and catapults know an aircraft by the collider on its root.
  root.add<SphereCollider>().radius = 0.7f * build.airframe.fuselage.at(0).halfWidth;

  build.body.mass = build.recipe.mass - (build.isObserver() ? 0 : build.recipe.fuelMass);
  build.body.inertia = build.recipe.inertia;
  build.body.centerOfMass = Vec3();
  build.body.useGravity = !build.isObserver();
}

void addLaunching(FlightBuild& build) {
  const Airframe::Wheel& main = build.airframe.wheels.front();
  SnapOnTerrain& snap = build.root.add<SnapOnTerrain>();
  snap.offset.y = SnapOnTerrain::kClearance - (main.radius - main.centre.y);
  snap.startForwardSpeed = (build.sheet.helicopter() ? 0.3f : 0.7f) * build.recipe.topSpeed;
  // The player's aircraft holds its height from the start, with nobody at the controls.
  if (build.isPlayer() && !build.sheet.helicopter()) {
    snap.startForwardSpeed = build.recipe.trimSpeed;
    snap.trimmedStart = true;
    snap.startThrottles = build.recipe.levelThrottles;
  }

  constexpr float kStroke = 50;  // m in which it must reach a safe speed
  SimCatapultData& catapult = build.root.add<SimCatapultData>();
  catapult.blocker_Z_dist = build.root.get<SphereCollider>()->radius + 0.1f;
  catapult.launchForce = build.recipe.mass * square(1.2f * build.recipe.stallSpeed) / (2 * kStroke);
}

void addState(FlightBuild& build) {
  SimAircraft& state = build.simulation.add<SimAircraft>();
  state.myRigid = build.body;
  state.isHeli = build.sheet.helicopter();
  state.stallSpeed = build.recipe.stallSpeed;
  state.topSpeed_kmh = kBreakUpSpeed * build.sheet.performance.topSpeed;
  state.serviceCeiling_meter = build.sheet.performance.ceiling;
  state.maxAOA = 15;
  state.bodyDragCo = build.recipe.bodyDrag;
  state.airfoils_cd_offset = build.recipe.sectionDragOffset;
  state.landingGearDrag_coef = build.recipe.gearDrag;

  build.state = state;
  build.atmosphere = build.simulation.add<SimAtmosphere>();
  build.atmosphere->aircraft = state;
}

void addControlLaw(FlightBuild& build) {
  SimAircraftControl& control = build.simulation.add<SimAircraftControl>();
  control.aircraft = build.state;
  control.AilInputGain = build.recipe.aileronGain;
  control.bankGain = build.recipe.bankGain;
  control.EleInputGain = build.recipe.elevatorGain;
  control.pitchGain = FlightRecipe::kPitchGain;
  control.RuddInputGain = -20;
  // Until its autopilot engages, the computer's aircraft would follow the player's hands.
  control.enablePilotInput = control.enableThrottleInput = build.isPlayer();
  build.control = control;

  if (build.isPlayer() && !build.sheet.helicopter()) {
    SimAircraftOverSpeeding& limits = build.simulation.add<SimAircraftOverSpeeding>();
    limits.ele_control_spd_kmh = 4 * build.sheet.performance.topSpeed;
    limits.vibrationSoundEffect = sound("rumble");
    limits.audioMixGroup = "effects";
  }
}

void addAutopilot(FlightBuild& build) {
  const FlightRecipe& recipe = build.recipe;
  SimPlaneAutoPilot& autopilot = build.simulation.add<SimPlaneAutoPilot>();
  autopilot.simAircraft = build.state;
  autopilot.simAircraftControl = build.control;
  autopilot.gainPitch = 0.01f;
  // Following the terrain, it climbs and dives at the limit over the damper: 20 m/s.
  autopilot.gainPitchDamper = 2;
  autopilot.verticalSpeedLimit = 40;
  autopilot.gainRoll = 2 / build.sheet.performance.rollRate;
  autopilot.gainHeading = recipe.topSpeed / 100;
  autopilot.gainYaw = 0.001f;
  autopilot.limitStickControl = 0.5f;
  autopilot.maxBankAngle = build.sheet.bomber() ? 30 : 45;
  autopilot.maxPitchAngle = kRadToDeg * recipe.thrust / recipe.weight - 5;
  autopilot.APmaxAirSpeed = recipe.topSpeed;
  if (build.isAi()) return;

  // The player's autopilot leaves the throttle at the lever. A battle that starts under it gives
  // the lever the power that holds the start's height at the trim speed, so that it hands the
  // aircraft over at the speed that it flies at with the stick let go: an autothrottle would have
  // flown it faster or slower, and it would zoom or sink once handed over.
  autopilot.enable_AutoThrottle = false;
  // The autothrottle of a locked turn clings to its setting: once closed, it would stay so until
  // the stall. It is held to cruising power or more.
  autopilot.gainThrottle = 0.02f;
  autopilot.limitThrottleMin = 0.8f;
}

void addHelicopterAutopilot(FlightBuild& build) {
  SimHeliAutoPilot& autopilot = build.simulation.add<SimHeliAutoPilot>();
  autopilot.simAircraft = build.state;
  autopilot.simAircraftControl = build.control;
  autopilot.gainThrottle = 0.3f;
  autopilot.gainRoll = autopilot.gainYaw = 0.03f;
  autopilot.limitYaw = 0.6f;
}

}  // namespace

// No piece lies farther than a span from the body.
float movingPartsRange(const FlightBuild& build) {
  return AircraftModel::of(build.airframe).detailRange() + build.sheet.span;
}

namespace {

void tuneMixer(FlightBuild& build) {
  AnimationMixer& mixer = build.mixer;
  mixer.target = build.parts.model->getOrAdd<AnimationPlayer>();
  mixer.acfRig = build.body;
  mixer.aircraft = build.state;
  mixer.aircraftControl = build.control;
  mixer.isRemote = build.isObserver();
  mixer.detailRange = movingPartsRange(build);
  for (const auto& [clip, present] : {std::pair{"elevator", &mixer.hasElevator},
                                      {"aileron", &mixer.hasAileron},
                                      {"rudder", &mixer.hasRudder},
                                      {"steering", &mixer.hasSteering},
                                      {"throttle", &mixer.hasThrottle},
                                      {"flaps", &mixer.hasFlaps},
                                      {"gear", &mixer.hasGear},
                                      {"canopy", &mixer.hasCanopy},
                                      {"hook", &mixer.hasHook},
                                      {"airbrakes", &mixer.hasAirbrakes},
                                      {"bombDoors", &mixer.hasBombBay}}) {
    *present = build.parts.hasClip(clip);
  }
  if (build.sheet.helicopter()) return;

  // Full stick moves a surface through its whole clip at the speed at which it rolls best.
  using Law = SimAircraftControl;
  const FlightRecipe& recipe = build.recipe;
  const float travel =
      AnimationMixer::kClipLength / 2 / AnimationMixer::kStickSenseShare * (recipe.rollSpeed + 1);
  mixer.elevatorSense = travel / (recipe.elevatorGain * Law::kElevatorShare * Law::kElevatorShown);
  mixer.aileronSense = travel / (recipe.aileronGain * Law::kAileronShare);
}

void addCanopy(FlightBuild& build) {
  SimAutoCanopy& canopy = build.simulation.add<SimAutoCanopy>();
  canopy.aniMixer = build.mixer;
  canopy.acf = build.state;
  canopy.isRemote = build.isObserver();
}

void addAirBrake(FlightBuild& build) {
  SimAutoAirBrake& brake = build.simulation.add<SimAutoAirBrake>();
  brake.animationMixer = build.mixer;
  brake.aircraft = build.state;
  brake.aircraftControl = build.control;
  brake.useThrottle = build.isPlayer();  // the computer closes its throttle whenever it is too fast
  brake.NoDeployWhenGearDown = build.parts.hasClip("gear");
  brake.AirbrakeDeploy = false;
  brake.airspdMinActivate = 1.15f * build.recipe.topSpeed;
  brake.airspdMinDeactivate = 1.05f * build.recipe.topSpeed;
  if (build.isPlayer()) brake.airbrakeSound = addSoundLoop(build.simulation, "rumble");
  if (!build.state) return;
  build.state->simAutoAirbrake = brake;
  // With the rest of the drag, it holds a steep dive near the top speed.
  build.state->AirbrakeDrag_coef =
      0.5f * kGravity / (build.recipe.seaDensity * build.recipe.topSpeed);
}

}  // namespace

AudioSource& addSound(Object& holder, const std::string& clip) {
  AudioSource& source = addSource(holder, clip);
  source.maxDistance = 150;
  source.group = "effects";  // heard through the airframe, whatever the canopy does
  source.setVolume(0.5f);
  return source;
}

AudioSource& addSoundLoop(Object& holder, const std::string& clip) {
  return silentLoop(addSound(holder, clip));
}

void flightStage(AircraftBuild& aircraft) {
  if (aircraft.isDisplay()) return;
  Object& simulation = aircraft.root.addChild("FlightSimulation");
  FlightBuild build{aircraft, recipeFor(aircraft), simulation, aircraft.root.add<Body>(),
                    simulation.add<AnimationMixer>()};
  fitRoot(build);
  if (build.isObserver()) {
    addIdlePropellers(build);
  } else {
    addLaunching(build);
    addState(build);
    addControlLaw(build);
    addEngines(build);
    if (build.sheet.helicopter()) {
      addHelicopterAutopilot(build);
    } else {
      addSurfaces(build);
      addAutopilot(build);
    }
  }
  tuneMixer(build);
  addUndercarriage(build);
  // An open cockpit has no canopy to shut out the engine.
  if (build.sheet.canopy.style != CanopyStyle::Open) addCanopy(build);
  if (build.sheet.airbrakes) addAirBrake(build);
}

}  // namespace skyrend
