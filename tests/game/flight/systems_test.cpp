/*
 * Checks the systems of real aircraft one at a time: gear, hook, wheels, flaps, brakes, fuel,
 * propellers, speed limits and autopilot. Most tests begin with park() or fly(), which spawn an
 * aircraft, seat a pilot and let six seconds pass; they then lower a limit, send a button or
 * message, or move the stick, and read the fields of the component concerned. Notices to the
 * player are read from a status line that the fixture owns. Settings that decide how an aircraft
 * is built or flown are set before it is spawned.
 */
#include "engine/animation/animation_player.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/cockpit/hud/stat_text_manager.h"
#include "game/cockpit/sensors/tfr_display.h"
#include "game/combat/damage/airfoil_damage_controller.h"
#include "game/core/controls/cockpit_panel.h"
#include "game/core/global.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/settings/global_graphics.h"
#include "game/core/settings/global_input.h"
#include "game/core/vehicle_sheets.h"
#include "game/flight/aero/sim_airfoil.h"
#include "game/flight/animation_mixer.h"
#include "game/flight/engines/contrail_control.h"
#include "game/flight/engines/sim_prop_animation.h"
#include "game/flight/engines/sim_prop_thrust.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/flight/sim_plane_auto_pilot.h"
#include "game/flight/systems/sim_aircraft_hook_control.h"
#include "game/flight/systems/sim_auto_air_brake.h"
#include "game/flight/systems/sim_auto_canopy.h"
#include "game/flight/systems/sim_auto_spoilers.h"
#include "game/flight/systems/sim_flaps.h"
#include "game/flight/systems/sim_fuel_consumption.h"
#include "game/flight/systems/sim_fuel_drop_tank.h"
#include "game/flight/systems/sim_landing_gear.h"
#include "game/flight/systems/suspension_animator.h"
#include "support/airfield.h"
#include "support/test.h"
#include "support/test_pilot.h"

namespace skyrend {
namespace {

// Hung on the objects of an aircraft to hear whether anything breaks. The flag is static, so one
// read covers them all, but it stays set until a test clears it.
struct BreakageLog final : Component {
  static inline bool heard = false;

  void BreakAway() { heard = true; }
  void RandomPlaneDamage() { heard = true; }
};

COMPONENT(BreakageLog, MESSAGES(BreakAway, RandomPlaneDamage));

class AircraftSystems : public testing::Test {
 protected:
  // Members are initialised before this body runs, so the status line already exists when the
  // airfield opens. It is given its own Text for the notices.
  AircraftSystems() {
    openAirfield();
    statusLine.textStatText = statusLine.object().addChild("Text").add<Text>();
  }

  void park(std::string_view code = "SBD") {
    aircraft = spawnAircraft(code);
    pilot = TestPilot::board(*aircraft);
    Scene::runFor(6);
  }

  // The six seconds also see the gear up, so the first tap of the gear button in a test lowers it.
  void fly(std::string_view code = "SBD") {
    aircraft = spawnAircraft(code, kUp * 2000.f);
    pilot = TestPilot::board(*aircraft);
    pilot->hold({.height = 2000, .heading = 0});
    Scene::runFor(6);
  }

  /// A camera that goes with the aircraft, near enough to see its moving parts.
  void watch() const { aircraft->addChild("Eye", {0, 5, -30}).add<Camera>(); }

  // Gives the first T found and dereferences it at once, so the aircraft must have one. On a type
  // with several engines it stands for just one of them.
  template <class T>
  T& part() const {
    return *aircraft->getBelow<T>();
  }
  void tap(const char* button) const { aircraft->broadcast("TouchTap", button); }
  const std::string& lastNotice() const { return statusLine.prevStr; }

  StatTextManager& statusLine = Scene::create("StatusLine").add<StatTextManager>();
  Ref<Object> aircraft;
  Ref<TestPilot> pilot;
};

TEST_F(AircraftSystems, TheGearComesDownOnlySlowlyEnoughAndTakesTheHookUpWithIt) {
  fly();
  SimLandingGear& gear = part<SimLandingGear>();
  const SimAircraftHookControl& hook = part<SimAircraftHookControl>();
  // A limit below the flying speed: the gear is refused, and the hook tapped after it stays up as
  // well.
  gear.maxLandingGearSpeed = 50;
  tap("tapGear");
  tap("tapHook");
  EXPECT_EQ(lastNotice(), "Exceed undercarriage speed.");
  EXPECT_FALSE(gear.gearDown || hook.hookDown);

  gear.maxLandingGearSpeed = 150;
  tap("tapGear");
  Scene::runFor(1);
  tap("tapGear");  // ignored while it moves
  // The hook is asked for while the gear is still on its way. It must come down all the same, and
  // the gear must finish its travel in spite of the second tap.
  tap("tapHook");
  EXPECT_FALSE(gear.isGearDown);
  Scene::runFor(3);
  EXPECT_TRUE(gear.isGearDown && hook.hookDown);
  EXPECT_TRUE(aircraft->findDescendant("HookTrail")->get<Collider>()->running());

  // The hook is not tapped here; raising the gear must take it up, which is why the last notice is
  // about the hook.
  tap("tapGear");
  Scene::runFor(4);
  EXPECT_FALSE(gear.isGearDown || hook.hookDown);
  EXPECT_EQ(lastNotice(), "Hook up");
}

TEST_F(AircraftSystems, AnAircraftWithItsGearUpSinksOntoItsBelly) {
  park("UK_SPIT_MK1A");
  const float parked = aircraft->position().y;
  tap("tapGear");
  Scene::runFor(6);
  // Lower by more than 0.4 m shows that the wheels no longer carry it; above 0 shows that the hull
  // does, and that it has not sunk through the ground.
  EXPECT_LT(aircraft->position().y, parked - 0.4);
  EXPECT_GT(aircraft->position().y, 0);
}

TEST_F(AircraftSystems, ControlSurfacesOutOfDetailStandStillAndShowTheStickOnComingNear) {
  park();
  AnimationMixer& mixer = part<AnimationMixer>();
  // The direction from hinge to trailing edge, in the aircraft's frame. It has length 1, so a y of
  // 0.2 means the edge is up by about 11.5 degrees.
  const auto trailingEdge = [this](const char* name) {
    return aircraft->directionToLocal(-aircraft->findDescendant(name)->forward()).y;
  };
  const Vec3 body = mixer.acfRig->object().position();
  // 20 m up and 200 m back is a distance of 201 m. The second camera sits on the aircraft itself
  // but draws no layers, so it must not count as near.
  spawnYaml("{Camera: {}}").setPosition(body + Vec3(0, 20, -200));
  spawnYaml("{Camera: {orthographic: true, layers: 0}}").setPosition(body);  // sees nothing
  const float away = Camera::nearestDetailDistance(body);
  ASSERT_NEAR(away, 201, 1);
  ASSERT_GT(mixer.detailRange, away) << "the builder's range, on its way through the template";

  SimPropAnimation& propeller = part<SimPropAnimation>();
  const Object& hub = *aircraft->findDescendant("Propeller1");
  // Half the distance, about 100 m, puts the aircraft out of detail; twice the distance, further
  // down, brings it back without moving the camera.
  mixer.detailRange = propeller.detailRange = away / 2;
  pilot->holdStick({.aileron = 1, .elevator = -1, .throttle = 0.5f});
  Scene::runFor(1);
  EXPECT_NEAR(trailingEdge("RightAileron"), 0, 0.05);
  EXPECT_NEAR(trailingEdge("LeftElevator"), 0, 0.05);
  EXPECT_GT(mixer.inputAileron, 0.5) << "the mixer still follows the controls";
  const Quat still = hub.localRotation();
  Scene::runFor(0.5f);
  EXPECT_EQ(hub.localRotation(), still);
  // The engine does turn fast enough to move the propeller, so the hub above stood still because
  // of the range alone.
  EXPECT_GT(propeller.propRPM, propeller.propMaxRenderStaticRPM);

  mixer.detailRange = propeller.detailRange = 2 * away;
  // One frame in range must be enough to show the full stick, with no slow travel from neutral.
  // The hub is given a second frame to turn.
  Scene::runFrame();
  EXPECT_GT(trailingEdge("RightAileron"), 0.2);
  EXPECT_GT(trailingEdge("LeftElevator"), 0.2);
  Scene::runFrame();
  EXPECT_NE(hub.localRotation(), still);
}

TEST_F(AircraftSystems, ItTaxisWhereThePedalsPoint) {
  for (const char* code : {"SBD", "ME262A1"}) {
    park(code);
    pilot->holdStick({.throttle = 0.8f});
    // It must be rolling before the pedals go over. The turn is then judged by heading from the
    // initial 0, and a bank of 6 degrees or more would mean that it tips.
    ASSERT_TRUE(runUntil([&] { return pilot->state().fwdGndspeed > 5; }, 40)) << code;
    pilot->holdStick({.rudder = 1, .throttle = 0.4f});
    EXPECT_TRUE(runUntil([&] { return signedAngle(aircraft->euler().y) > 60; }, 10)) << code;
    EXPECT_LT(std::abs(pilot->state().bankAngle), 6) << code;
    // The next type is spawned in the same place, so this one must be gone first.
    aircraft->destroy();
    Scene::settle();
  }
}

TEST_F(AircraftSystems, TheModelShowsWhatTheStickAsks) {
  park();
  // Control surfaces stand still when no camera is near, so this test needs one for the model to
  // move at all.
  watch();
  const auto trailingEdge = [this](const char* name) {
    return aircraft->directionToLocal(-aircraft->findDescendant(name)->forward());
  };
  pilot->holdStick({.aileron = 1, .elevator = -1, .rudder = 1});
  Scene::runFor(1);
  EXPECT_GT(trailingEdge("RightAileron").y, 0.2);
  EXPECT_LT(trailingEdge("LeftAileron").y, -0.2);
  EXPECT_GT(trailingEdge("LeftElevator").y, 0.2);
  EXPECT_GT(trailingEdge("Rudder").x, 0.2);
  EXPECT_GT(trailingEdge("TailAxle").x, 0.2);
  EXPECT_NEAR(trailingEdge("LeftFlap").y, 0, 0.05);

  const Ref<WheelCollider> wheel = aircraft->findDescendant("LeftWheel")->get<WheelCollider>();
  const Ref<Object> tyre = aircraft->findDescendant("LeftTyre");
  // The ground is at height 0, so the centre of a tyre that rests on it is one radius up.
  EXPECT_NEAR(tyre->position().y, wheel->radius, 0.03) << "the tyre should stand on the ground";
}

// Counts the wheels that report contact and also carry some load; either sign alone is not enough.
int wheelsFeltOnTheGround(const Object& aircraft) {
  int felt = 0;
  for (const Ref<SuspensionAnimator> wheel : aircraft.allBelow<SuspensionAnimator>()) {
    felt += wheel->isTouchDown && wheel->suspensionOutput > 0;
  }
  return felt;
}

// A wheel that hangs still or is stowed shows nothing until it touches the ground or comes down.
TEST_F(AircraftSystems, AWheelThatHungStillInTheAirFeelsTheGround) {
  fly();
  part<SimLandingGear>().maxLandingGearSpeed = 1000;
  tap("tapGear");
  Scene::runFor(6);
  ASSERT_TRUE(part<SimLandingGear>().isGearDown);
  pilot->holdStick({});
  // Set down 3 m up, level and without speed, it drops straight onto its wheels, and all three
  // must feel the ground within 3 seconds.
  aircraft->setPosition({aircraft->position().x, 3, aircraft->position().z});
  aircraft->setRotation(fromEuler(0, 0, 0));
  aircraft->get<Body>()->velocity = {};
  EXPECT_TRUE(runUntil([&] { return wheelsFeltOnTheGround(*aircraft) == 3; }, 3));
}

TEST_F(AircraftSystems, AStowedWheelThatComesDownOnTheGroundFeelsIt) {
  park("UK_SPIT_MK1A");
  ASSERT_EQ(wheelsFeltOnTheGround(*aircraft), 3);
  tap("tapGear");
  Scene::runFor(6);
  EXPECT_EQ(wheelsFeltOnTheGround(*aircraft), 0);
  tap("tapGear");
  // The main wheels lift it off its belly, and the tail may hang.
  EXPECT_TRUE(runUntil([&] { return wheelsFeltOnTheGround(*aircraft) >= 2; }, 6));
}

TEST_F(AircraftSystems, AWheelSwitchedOnWhereItStandsFeelsTheGroundAtOnce) {
  park();
  const std::vector<Ref<SuspensionAnimator>> wheels = aircraft->allBelow<SuspensionAnimator>();
  for (const Ref<SuspensionAnimator> wheel : wheels) {
    wheel->wheelSoundEffect = nullptr;  // or its rolling would take minutes to die away
    // Switches off the colliders themselves and leaves the gear down, so the aircraft sinks with
    // its wheels where they are.
    wheel->wc->setEnabled(false);
  }
  Scene::runFor(0.5f);
  ASSERT_EQ(wheelsFeltOnTheGround(*aircraft), 0);
  // The colliders return already in touch with the ground, with no fall to announce it, and a
  // tenth of a second must do.
  for (const Ref<SuspensionAnimator> wheel : wheels) wheel->wc->setEnabled(true);
  Scene::runFor(0.1f);
  EXPECT_EQ(wheelsFeltOnTheGround(*aircraft), 2) << "the main wheels, under an aircraft that sank";
}

TEST_F(AircraftSystems, ACraterTakesTheWheelsAndTheRestCarriesOn) {
  park();
  Scene::find("Ground")->setTag("CraterSurface");
  Scene::runFor(1);
  EXPECT_TRUE(aircraft->allBelow<WheelCollider>().empty());
  // With every wheel collider gone, the gear must still run through its travel and report itself
  // up.
  tap("tapGear");
  Scene::runFor(4);
  EXPECT_FALSE(part<SimLandingGear>().isGearDown);
}

TEST_F(AircraftSystems, FlapsJamBeyondHalfAtSpeed) {
  fly();
  SimFlaps& flaps = part<SimFlaps>();
  flaps.maxFlapsSpeed = 50;
  for (const char* notice : {"Flaps 25%", "Flaps 50%", "Flaps jammed!"}) {
    aircraft->broadcast("FlapsDn");
    EXPECT_EQ(lastNotice(), notice);
  }
  // The third step is refused, so the wing keeps what the second gave it: half of the full flap
  // constant.
  EXPECT_FLOAT_EQ(flaps.airfoils[0]->flap_constant, flaps.flapsConstant / 2);
}

TEST_F(AircraftSystems, InTheEasyModelTheFlapsFollowTheGear) {
  GlobalInput::easyFlightModel = true;
  fly();
  aircraft->broadcast("ToggleGear");
  // No time passes between the message and this check, so the flap setting must change along with
  // the gear command.
  EXPECT_EQ(part<SimFlaps>().flapsPercentage, 1);
}

TEST_F(AircraftSystems, DiveBrakesOpenWithTheThrottleClosed) {
  fly();
  EXPECT_FALSE(part<SimAutoAirBrake>().AirbrakeDeploy);
  pilot->hold({.height = 2000, .throttle = 0});
  Scene::runFor(2);
  EXPECT_TRUE(part<SimAutoAirBrake>().AirbrakeDeploy);
  EXPECT_GT(part<Body>().drag, 0.04);
}

TEST_F(AircraftSystems, OnlyThePlayersOwnCanopyChangesWhatIsHeard) {
  fly();
  // This flag is one static value for the whole game, so an observer's or an AI's aircraft could
  // overwrite it. Both are brought in below to show that they leave it alone.
  EXPECT_FALSE(GlobalInput::isCanopyOpen);
  aircraft->broadcast("OpenCanopy");
  const VehicleTemplates names = VehicleSheets::templates("SBD");
  for (const std::string& path : {names.observerPath(), names.ai}) {
    Template::get(path).instantiate({100, 500, 0});
    Scene::runFor(0.5f);
  }
  EXPECT_FALSE(GlobalInput::isCanopyOpen);
}

TEST_F(AircraftSystems, RunningDryStopsEveryEngineUntilRefuelling) {
  fly("NAZI_HE111");
  // Leaves so little fuel that it runs out well within the 15 seconds; the loop then looks at each
  // propeller, not just the first.
  part<SimFuelConsumption>().currentIntFuel = 0.1f;
  Scene::runFor(15);
  for (const auto propeller : aircraft->allBelow<SimPropThrust>()) {
    EXPECT_EQ(propeller->thrustForce, 0);
  }

  // The refuelling zone may speak more than once.
  aircraft->broadcast("ReFuel");
  aircraft->broadcast("ReFuel");
  Scene::runFor(6);
  EXPECT_GT(part<SimPropThrust>().thrustForce, 0);
  EXPECT_EQ(GlobalGameSession::my_completion_bonus, 1000);
}

TEST_F(AircraftSystems, ADropTankFeedsFirstUntilItIsDropped) {
  // The loadout is chosen before the aircraft is spawned, as the drop tank hangs on it.
  Global::loadoutConfigID = 5;
  fly("US_P51D");
  SimFuelConsumption& fuel = part<SimFuelConsumption>();
  SimFuelDropTank& tank = part<SimFuelDropTank>();
  const float capacity = tank.maxFuel_L;
  // Being switched off and on again must leave the tank's capacity as it was.
  tank.setEnabled(false);
  tank.setEnabled(true);
  EXPECT_EQ(tank.maxFuel_L, capacity);

  const float internal = fuel.currentIntFuel;
  Scene::runFor(5);
  // Compared exactly: while the drop tank feeds, not a drop may leave the internal tank. The
  // percentage goes above 100 because the drop tank counts on top of the internal fuel.
  EXPECT_EQ(fuel.currentIntFuel, internal);
  EXPECT_LT(tank.currentFuel_L, capacity);
  EXPECT_GT(fuel.fuelPercent, 100);
  aircraft->broadcast("JettisonNow");
  Scene::runFor(4);
  EXPECT_LT(fuel.currentIntFuel, internal);
}

TEST_F(AircraftSystems, SpoilersRiseAtIdleUnlessTheWingIsSwept) {
  fly();
  AnimationMixer& mixer = part<AnimationMixer>();
  SimAirfoil& wing = part<SimAirfoil>();
  // This aircraft is given spoilers by hand, so each link that the component reads has to be set
  // here, and the mixer is told that it has swing wings.
  auto& spoilers = mixer.object().add<SimAutoSpoilers>();
  spoilers.animationMixer = mixer;
  spoilers.aircraftControl = part<SimAircraftControl>();
  spoilers.airfoils = {wing};
  spoilers.spoilerConstant = 0.01f;
  spoilers.isSwingWingsSpoiler = mixer.hasSwingWings = true;
  const auto spoiledAt = [&](float throttle, float seconds) {
    pilot->hold({.heading = 0, .speed = 100, .throttle = throttle});
    Scene::runFor(seconds);
    return wing.spoiler_constant > 0;
  };

  // The wing begins swept, and spreads because the aircraft is slow.
  EXPECT_FALSE(spoiledAt(0, 5));
  // The same order held for longer: after 5 seconds the wing was still too far swept, and within
  // 10 more it has spread enough for the spoilers to rise.
  EXPECT_TRUE(spoiledAt(0, 10));
  EXPECT_FALSE(spoiledAt(1, 2));
  // At a speed of about 100 the aircraft is now far above the speed of full retraction, so the
  // wing sweeps back and the closed throttle no longer raises the spoilers.
  mixer.swingWings_full_extend_spd = 0;
  mixer.swingWings_full_retract_spd = 20;
  EXPECT_FALSE(spoiledAt(0, 20));
}

TEST_F(AircraftSystems, EngagedLowTheAutopilotFollowsTheTerrain) {
  // A ridge 150 m high, with slopes of 6 degrees.
  for (const float side : {-1.f, 1.f}) {
    // Two slabs leaning together: 1440 m at 6 degrees rises 150 m over a run of 1432 m. Half of
    // each gives the centre, 75 m up and 716 m from the crest at z = 7000, so the feet lie near
    // 5568 and 8432.
    spawnYaml("{layer: 8, BoxCollider: {size: [4000, 1, 1440]}}")
        .setPose({0, 75, 7000 + side * 716}, fromEuler(side * 6, 0, 0));
  }
  aircraft = spawnAircraft("A10A", kUp * 250.f);
  Scene::runFor(0.5f);
  // The autopilot leaves the throttle to the pilot, who gives it cruising power to climb the ridge.
  CockpitPanel::throttleControl = 0.8f;
  tap("tapAuto");
  const SimAircraft& now = part<SimAircraft>();
  float lowest = kInfinity;
  // The wait doubles as a measurement: it is asked again and again on the way, and keeps the least
  // height above the ground.
  const auto beyondTheRidge = [&] {
    lowest = std::min(lowest, now.altitudeAGL);
    return aircraft->position().z > 12000;
  };
  // It starts at its trim speed, and keeps near it.
  const float crossing = 12000 / aircraft->get<Body>()->speed();
  // A quarter more than the time at the starting speed: at 100 m/s the 12 km take 120 s, and 150 s
  // are allowed.
  ASSERT_TRUE(runUntil(beyondTheRidge, 1.25f * crossing));
  EXPECT_GT(lowest, 30);
  EXPECT_NEAR(now.altitudeAGL, part<TFR_Display>().min_TFR_AGL, 15);
  tap("tapAuto");
  EXPECT_FALSE(part<TFR_Display>().isActive);
}

TEST_F(AircraftSystems, SimplifiedGraphicsLeaveOutTheContrails) {
  for (const int simplify : {0, 1}) {
    GlobalGraphics::simplifyGraphic = simplify;
    aircraft = spawnAircraft("NAZI_HE111");
    Scene::runFrame();
    // Counts below the new aircraft, so the one from the first pass can stay in the scene.
    EXPECT_EQ(aircraft->allBelow<ContrailControl>(Search::All).size(), simplify ? 0u : 2u);
  }
}

TEST_F(AircraftSystems, AStruckPropellerStopsDeadAndARepairStartsIt) {
  fly();
  const SimTurbineEngine& engine = part<SimTurbineEngine>();
  engine.broadcast("EngineFailedDisrupt");
  // Fuel must not bring a struck engine back; the speed has to be exactly 0 until the repair.
  engine.broadcast("ReFuel");
  Scene::runFor(0.1f);
  EXPECT_EQ(engine.engineRPM, 0);
  engine.broadcast("RePair");
  Scene::runFor(3);
  EXPECT_GT(engine.enginePercent, 0.7);
}

TEST_F(AircraftSystems, ThePropellerTurnsWithItsEngineOnWhicheverPlayerItIsGiven) {
  fly();
  watch();
  Scene::runFrame();
  SimPropAnimation& propeller = part<SimPropAnimation>();
  // Undoes the factor that turns propeller speed into clip speed, so the result can be compared
  // with propRPM directly.
  const auto spinSpeed = [&](AnimationPlayer& player, Name clip) {
    return player.find(clip)->speed() / propeller.propAnimationFactor;
  };
  EXPECT_GT(propeller.propRPM, propeller.propMaxRenderStaticRPM);
  EXPECT_FLOAT_EQ(spinSpeed(*propeller.propAnimation, propeller.propAnimationClip),
                  propeller.propRPM);

  // A new player, whose clip has another name: the old one is left at its last speed.
  AnimationPlayer& old = *propeller.propAnimation;
  const Name oldClip = propeller.propAnimationClip;
  const float oldSpeed = old.find(oldClip)->speed();
  Object& hub = Scene::create("SpareHub");
  // The clip's track finds its object by name, so the new hub needs a child called Blade.
  hub.addChild("Blade");
  AnimationPlayer& spare = hub.add<AnimationPlayer>();
  auto spin = std::make_shared<AnimationClip>("SpareSpin", 1, ClipEnd::Loop);
  spin->track("Blade").turn({}, kForward, 0, 360, 0, 1);
  spare.clips = {spin};
  propeller.propAnimation = spare;
  propeller.propAnimationClip = Name("SpareSpin");
  pilot->hold({.height = 2000, .heading = 90});
  Scene::runFor(1);
  EXPECT_FLOAT_EQ(spinSpeed(spare, Name("SpareSpin")), propeller.propRPM);
  EXPECT_EQ(old.find(oldClip)->speed(), oldSpeed);
}

TEST_F(AircraftSystems, NearItsLimitItFluttersAndWarns) {
  GlobalInput::easyFlightModel = true;
  fly();
  const auto overspeed = [this](float share) {
    const SimAircraft& now = pilot->state();
    // Scales the velocity so that the indicated speed becomes the given share of the limit: at 80
    // with a limit of 100, a share of 0.95 multiplies it by 1.1875 and gives 95.
    now.myRigid->velocity *= share * now.topSpeed_ms / now.fwdIndicatedAirspeed;
    Scene::runFor(0.1f);
  };
  Object& marker = Scene::create("Over Speed");
  statusLine.overSpeedRedText = marker;
  overspeed(0.95f);
  EXPECT_EQ(lastNotice(), "Exceeding airframe limitation");
  EXPECT_NE(part<SimAircraftControl>().inputEle_fluttering, 0);
  EXPECT_TRUE(marker.activeSelf());
  overspeed(0.8f);
  EXPECT_FALSE(marker.activeSelf()) << "slowed down";

  // Downed or left, the falling wreck is no longer the player's to warn of; and gone, the warning
  // must not stay through the respawn.
  for (const char* end : {"Explode", "PilotEjected", "destroyed"}) {
    SCOPED_TRACE(end);
    // A fresh aircraft for each ending, since the one before may be a wreck; the marker is the
    // same throughout.
    aircraft->destroy();
    fly();
    overspeed(0.95f);
    ASSERT_TRUE(marker.activeSelf());
    if (std::string_view(end) == "destroyed") {
      aircraft->destroy();
      Scene::runFor(0.1f);
      EXPECT_FALSE(marker.activeSelf());
      continue;
    }
    aircraft->broadcast(end);
    // Going as fast as the speed that lit the marker, and then right up to the limit, must not
    // light it again.
    overspeed(0.95f);
    overspeed(1.0f);
    EXPECT_FALSE(marker.activeSelf());
  }
}

TEST_F(AircraftSystems, BeyondItsLimitItIsDamaged) {
  BreakageLog::heard = false;  // an earlier test's breakage
  fly();
  const SimAircraft& now = pilot->state();
  // A breakage may be told to any object of the aircraft, so a log hangs on all of them.
  for (Object* each : aircraft->subtree()) each->add<BreakageLog>();
  const auto brokenAt = [&](float share) {
    const auto broken = [&] {
      // Set again every frame, because drag and the pilot would otherwise pull the speed away from
      // the wanted share.
      now.myRigid->velocity *= share * now.topSpeed_ms / now.fwdIndicatedAirspeed;
      Scene::runFrame();  // so that a step has measured the new speed
      return BreakageLog::heard;
    };
    return runUntil(broken, 8);
  };
  // The lower speed must come first and last its full 8 seconds: the flag is not cleared between
  // the two calls.
  EXPECT_FALSE(brokenAt(0.98f));
  EXPECT_TRUE(brokenAt(1.05f));
}

TEST_F(AircraftSystems, TheAutopilotHoldsASteepBankAndALockedTurnCannotBeLeft) {
  fly();
  pilot->hold({.height = 2000, .bank = 40});
  Scene::runFor(8);
  pilot->letGo();
  tap("tapAuto");
  Scene::runFor(20);
  EXPECT_EQ(lastNotice(), "AutoPilot ON");
  // The pilot banked to the right, which reads as a negative angle here; the autopilot keeps to
  // that side and settles at its own limit.
  EXPECT_NEAR(pilot->state().bankAngle, -part<SimPlaneAutoPilot>().maxBankAngle, 5);

  aircraft->broadcast("StartAutoPilotLockTurn");
  // The button that switched the autopilot on must not hand the stick back once the turn is
  // locked.
  tap("tapAuto");
  Scene::runFor(60);
  EXPECT_FALSE(part<SimAircraftControl>().enablePilotInput);
  EXPECT_NEAR(pilot->state().altitude, 2000, 50);
}

/// The gunners' Hudson flies its locked turn by itself: holed in one wing and shorn of that
/// aileron, it must still hold its bank and its height, whether the weak wing is the high one or
/// the low one.
TEST_F(AircraftSystems, ALockedTurnHoldsItsBankWithOneWingDamaged) {
  for (const std::string_view side : {"Left", "Right"}) {
    SCOPED_TRACE(side);
    if (aircraft) aircraft->destroy();
    // A new aircraft for each side, so that the damage does not add up. The turn goes the same way
    // both times, which makes one case the high wing and the other the low one.
    fly("HUDSON");
    pilot->letGo();
    aircraft->broadcast("StartAutoPilotLockTurn");
    Scene::runFor(30);
    // The bank that it settled into while whole is the measure for the damaged flight.
    const float bank = pilot->state().bankAngle;
    ASSERT_GT(std::abs(bank), 20) << "it does not turn";

    int holed = 0;
    for (const auto part : aircraft->allBelow<AirfoilDamageController>()) {
      const std::string_view name = part->object().name();
      if (!name.starts_with(std::string(side) + "OuterWing") &&
          !name.starts_with(std::string(side) + "Wing"))
        continue;
      part->targetAirfoil->wingArea *= 0.7f;
      part->ForceDamageControlSurface(false);
      ++holed;
    }
    // Guards the search by name: if the wing parts were called something else, nothing would be
    // damaged and the checks below would prove nothing.
    ASSERT_EQ(holed, 2);
    // Looking every 10 seconds for a minute catches a slow drift in bank or height as well as an
    // early upset.
    for (int i = 0; i < 6; ++i) {
      Scene::runFor(10);
      EXPECT_NEAR(pilot->state().bankAngle, bank, 3);
      EXPECT_NEAR(pilot->state().altitude, 2000, 100);
    }
  }
}

}  // namespace
}  // namespace skyrend
