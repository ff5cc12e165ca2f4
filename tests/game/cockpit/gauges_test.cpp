/*
 * Checks the cockpit's instruments, warnings and gunsights against the flight state that feeds
 * them. Tests with a whole aircraft mostly board it through takeSeat() and read needles, texts or
 * reticles once the scene has run. Others spawn a small rig from YAML, often with its SimAircraft
 * or range display disabled so that values written by hand stay as written. The game's rules, the
 * pilot's load and the stall flag are static state shared with the code under test, so the rules
 * are set before the frames that read them, and loops over several aircraft or rigs mostly clear
 * the old one away before the next.
 */
#include "builders/aircraft/cockpit/instrument_sheet.h"
#include "engine/physics/body.h"
#include "engine/render/light.h"
#include "engine/render/overlay.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"
#include "game/cockpit/controls/advanced_touch_control_controller.h"
#include "game/cockpit/gauges/black_out_red_out_controller.h"
#include "game/cockpit/gauges/clocks.h"
#include "game/cockpit/gauges/navigation_displays.h"
#include "game/cockpit/gauges/needle.h"
#include "game/cockpit/gauges/needle_gauges.h"
#include "game/cockpit/gauges/text_stall_controller.h"
#include "game/cockpit/hud/hud_panel_controller.h"
#include "game/cockpit/hud/sight_parts.h"
#include "game/cockpit/sensors/sim_range_display.h"
#include "game/combat/guns/sim_bullet_lead_calc.h"
#include "game/combat/guns/sim_gun_convergence.h"
#include "game/combat/guns/sim_machine_gun.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/layers.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/settings/global_input.h"
#include "game/core/settings/global_network.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/systems/sim_fuel_consumption.h"
#include "support/airfield.h"
#include "support/cockpit.h"
#include "support/test.h"
#include "support/test_pilot.h"

namespace skyrend {
namespace {

// The aircraft gets 0.2 s in the scene before the camera is chosen. Camera 0 is the view from the
// seat; the stall test sends 1 instead and then finds the cockpit switched off. The scene owns the
// returned object, so the reference must not be used after another scene is loaded.
Object& takeSeat(const char* code, Vec3 place = {0, 1500, 0}) {
  openAirfield();
  openBattleView();
  Object& aircraft = spawnAircraft(code, place);
  Scene::runFor(0.2f);
  Scene::findTagged("CamManager")->send("ActiveCamera", 0);
  return aircraft;
}

/// Degrees clockwise from the top, as the pilot sees it.
float bearingOnPanel(const Object& aircraft, const std::string& instrument, const char* part) {
  // The part's up direction is taken into the panel's own space, so the aircraft's attitude drops
  // out. Passing x before y puts zero at the top and makes clockwise positive: a tip at (1, 0)
  // gives 90 and one at (-1, 0) gives -90. Results run from -180 to 180, which is why callers
  // compare them through deltaAngle where they may wrap. The instrument must be a direct child of
  // the panel; the part may lie deeper.
  const Object& panel = *aircraft.findDescendant("Panel");
  const Vec3 tip = panel.directionToLocal(panel.findChild(instrument)->findDescendant(part)->up());
  return atan2Deg(tip.x, tip.y);
}

TEST(Gauges, ATableIsReadBetweenItsEntriesAndHeldAtItsEnds) {
  const std::array table{0.f, 30.f, 90.f};
  // Entries stand 100 apart, so 150 falls halfway between 30 and 90 and gives 60. The reading of
  // 1e30 has to be limited before it becomes an index, because converting a float that does not
  // fit an integer is undefined. An empty table gives 0.
  for (const auto& [reading, angle] :
       {std::pair{-40.f, 0.f}, {100, 30}, {150, 60}, {200, 90}, {1e30f, 90}}) {
    EXPECT_FLOAT_EQ(tableAngle(reading, 100, table), angle) << reading;
  }
  EXPECT_EQ(tableAngle(50, 100, {}), 0);
}

TEST(Journey, NeedlesPointAtTheFlightStateOnTheirPrintedScales) {
  Object& aircraft = takeSeat("NAZI_BF_109E");
  TestPilot& pilot = TestPilot::board(aircraft);
  pilot.hold({.speed = 95, .bank = 25});
  Scene::runFor(25);

  const SimAircraft& state = pilot.state();
  const auto engine = aircraft.getBelow<SimTurbineEngine>();
  // Without a real climb the climb needle would rest near zero, and a needle that never moved
  // would pass.
  ASSERT_GT(state.verticalSpeed, 2);
  // What each dial should show, in its printed units: an altitude of 1500 m is 15 on Metres, and a
  // climb of 10 m/s is 2 on ClimbMetres. Load is worked out from the bank and not read from the
  // aircraft: 1 / cos 25 is about 1.10, the load of a steady turn.
  const std::map<std::string, float> truth{
      {"Kmh", state.fwdIndicatedAirspeed * kMpsToKmh},
      {"Metres", state.altitude / 100},
      {"ClimbMetres", state.verticalSpeed / 5},
      {"Rpm", engine->engineRPM},
      {"Atmospheres", engine->pistonEngine_manifold_pressure / 28.96f},
      {"Litres", aircraft.getBelow<SimFuelConsumption>()->currentIntFuel *
                     GlobalDifficulty::fuelConsumptionScale},
      {"Vane", state.alpha},
      {"Load", 1 / cosDeg(25)}};
  std::size_t checked = 0;
  for (const InstrumentSheet& dial : readPanel("Metric", 400)) {
    // Dials without an entry in the table are passed over. The count compared after the loop
    // catches the opposite case, an entry whose dial is missing from the panel, which would
    // otherwise go unchecked without a failure.
    if (!truth.contains(dial.name)) continue;
    const float shown = bearingOnPanel(aircraft, dial.name, "Needle");
    EXPECT_NEAR(deltaAngle(shown, dial.face.angleOf(truth.at(dial.name))), 0, 4) << dial.name;
    ++checked;
  }
  EXPECT_EQ(checked, truth.size());
  // The card turns against the aircraft: on a heading of 90 it stands at -90, which brings the
  // heading to the top.
  EXPECT_NEAR(deltaAngle(bearingOnPanel(aircraft, "Compass", "Card"), -aircraft.euler().y), 0, 1);
  EXPECT_NEAR(bearingOnPanel(aircraft, "HorizonDisc", "Disc"), -25, 3);
  EXPECT_GT(bearingOnPanel(aircraft, "Turn", "Needle"), 3);
  EXPECT_NEAR(*parseFloat(AdvancedTouchControlController::find()->textSPEED->text), truth.at("Kmh"),
              1);
}

TEST(Gauges, BothHorizonBallsStayLevelWithTheWorld) {
  // The helicopter's ball copies angles one by one, which is a little off in a climbing bank.
  for (const auto& [code, tolerance] : {std::pair{"A10A", 0.02f}, {"UH1", 0.2f}}) {
    Object& aircraft = takeSeat(code);
    aircraft.setEuler({-20, 70, 30});
    // Kinematic, so that physics does not carry the aircraft out of this attitude while the ball
    // catches up.
    aircraft.get<Body>()->kinematic = true;
    Scene::runFor(0.2f);
    // The horizon leans against the bank, and sinks as the nose rises.
    const Vec3 zenith = aircraft.directionToLocal(aircraft.findDescendant("Globe")->up());
    // The world's up is taken into the aircraft's frame and its fore and aft part is reversed.
    // With the nose up 20 degrees that part is sin 20, about 0.34 forward, whatever the bank; the
    // ball needs 0.34 backward, so that its top tips towards the pilot and the horizon on its near
    // face sinks.
    EXPECT_TRUE(isNear(zenith, aircraft.directionToLocal(kUp) * Vec3(1, 1, -1), tolerance)) << code;
    Scene::load("empty");
    Scene::settle();
  }
}

TEST(Gauges, TheStallIsAnnouncedInEveryViewButNotOnTheGround) {
  Object& aircraft = takeSeat("US_P51D", {0, 5, 0});
  Scene::findTagged("CamManager")->send("ActiveCamera", 1);
  Scene::runFor(3.5f);
  // The cockpit is off in this view, so the warning expected below cannot depend on it. The speed
  // readout is already red near the ground while the warning stays silent: the height rule applies
  // to the warning alone.
  EXPECT_FALSE(aircraft.findDescendant("Cockpit")->active());
  EXPECT_EQ(AdvancedTouchControlController::find()->textSPEED->color, colors::kRed);
  EXPECT_FALSE(TextStallController::show);
  aircraft.setPosition({0, 500, 0});
  EXPECT_TRUE(runUntil([] { return TextStallController::show; }, 2));
}

TEST(Gauges, NoStallIsAnnouncedOnceTheAircraftIsAWreckOrItsPilotHasLeftIt) {
  for (const char* end : {"Explode", "PilotEjected"}) {
    Object& aircraft = takeSeat("US_P51D", {0, 500, 0});
    aircraft.get<Body>()->kinematic = true;
    // The warning must be seen first, or its absence after the message would prove nothing. Held
    // still in the air, the aircraft stays below its stall speed, so the message is what ends the
    // warning.
    ASSERT_TRUE(runUntil([] { return TextStallController::show; }, 4)) << end;
    aircraft.broadcast(end);
    Scene::runFor(1);
    EXPECT_FALSE(TextStallController::show) << end;
    Scene::load("empty");
    Scene::settle();
  }
}

TEST(Gauges, TheStallWarningStartsTwentyFiveMetresAboveTheGround) {
  Object& aircraft = takeSeat("US_P51D", {0, 5, 0});
  aircraft.get<Body>()->kinematic = true;
  Scene::runFor(3.5f);
  // Up through 25 m and down again, so the warning has to switch off as well as on. The check of
  // altitudeAGL makes sure that the height set here is the height above ground that the rule
  // reads.
  for (const auto& [height, warned] : {std::pair{24.5f, false}, {25.5f, true}, {24.5f, false}}) {
    aircraft.setPosition({0, height, 0});
    Scene::runFor(0.2f);
    EXPECT_NEAR(aircraft.getBelow<SimAircraft>()->altitudeAGL, height, 0.1f);
    EXPECT_EQ(TextStallController::show, warned) << height;
  }
}

// Half a degree short of the stall angle, or below the stall speed, and higher than 25 m.
TEST(Gauges, TheStallWarningComesHalfADegreeEarlyOrBelowTheStallSpeed) {
  // With maxAOA at 10 the warning angle is 9.5. SimAircraft is disabled so that it does not
  // overwrite the angle, speeds and height set for each row. The edge values 9.5, 25 and 40 are
  // exact in binary, so the rows that sit on an edge really test equality.
  Object& rig = spawnYaml(
      "{SimAircraft: {enabled: false, maxAOA: 10, stallSpeed: 40}, ASI: "
      "{aircraft: .}}");
  SimAircraft& state = *rig.get<SimAircraft>();
  Scene::runFor(3.5f);
  // Each edge is open: exactly half a degree short, exactly 25 m and exactly the stall speed warn
  // of nothing.
  for (const auto& [alpha, speed, height, warned] : {std::tuple{9.6f, 80.f, 30.f, true},
                                                     {9.6f, 80.f, 20.f, false},
                                                     {9.51f, 80.f, 25.01f, true},
                                                     {9.5f, 80.f, 30.f, false},
                                                     {9.6f, 80.f, 25.f, false},
                                                     {0.f, 39.9f, 30.f, true},
                                                     {0.f, 40.f, 30.f, false}}) {
    state.alpha = alpha;
    // Both speeds get the same value, so a row holds whichever of them the warning reads.
    state.fwdAirspeed = state.fwdIndicatedAirspeed = speed;
    state.altitudeAGL = height;
    Scene::runFrame();
    EXPECT_EQ(TextStallController::show, warned) << alpha << " " << speed << " " << height;
  }
}

TEST(Gauges, TheLightsFollowTheHourAndTheGear) {
  // Noon is set before the seat is taken, so the lights start in daylight and the later hour is
  // what turns them on.
  GlobalDayNight::timeOfDay = 12;
  Object& aircraft = takeSeat("US_P51D", {0, 5, 0});
  const auto lights = aircraft.getBelow<CockpitLightController>();
  Scene::runFor(0.1f);
  EXPECT_FALSE(lights->cockpitLight->running() || lights->taxLight->running());
  GlobalDayNight::timeOfDay = 17.5f;
  Scene::runFor(5);
  EXPECT_TRUE(lights->cockpitLight->running() && lights->taxLight->running());
}

TEST(Gauges, TheNavigatorAndTheOverlayTellWhereTheAircraftIs) {
  spawnYaml("{name: Home, tag: wpHome, position: [0, 1500, 10000]}");
  Object& aircraft = takeSeat("UH1");
  aircraft.add<ShowFlightData>().aircraft = aircraft.getBelow<SimAircraft>();
  aircraft.setEuler({0, 90, 0});
  Body& body = *aircraft.get<Body>();
  // Motion is left along x alone. At 20 m/s the aircraft drifts some 20 m in the run, too little
  // against the 10 km to Home to change the rounded bearing or distance.
  body.frozen = freeze::kRotation | freeze::kPositionY | freeze::kPositionZ;
  body.velocity = kRight * 20.f;
  Scene::runFor(1.1f);
  const auto navigator = aircraft.getBelow<GPSsimple>();
  // The four texts in a row: track 090, point Home, bearing 270 and distance 5.4. Home lies due
  // north while the nose points east, so it is 90 to the left, or 270 counted clockwise from the
  // nose. The 10,000 m come to 5.4 nautical miles, padded with a space.
  EXPECT_EQ(navigator->textTrack->text + navigator->textTP->text + navigator->textBrg->text +
                navigator->textDist->text,
            "090Home270 5.4");
  EXPECT_EQ(std::ranges::count(Overlay::labels(), "90 degree"), 1);
  EXPECT_EQ(aircraft.getBelow<Chronometer>()->textLCD->text, "00:01");
}

TEST(Gauges, TheCabinHoldsItsAltitudeAndHasNoDifferenceAtSeaLevel) {
  Object& rig = spawnYaml("{SimAircraft: {enabled: false}, CABIN_PRESS: {simAircraft: .}}");
  // The difference is still zero at 5000 and appears in the row at 12000. The comparison is exact,
  // which 0.25 allows in binary.
  for (const auto& [altitude, difference] : {std::pair{0.f, 0.f}, {5000, 0}, {12000, 0.25f}}) {
    rig.get<SimAircraft>()->altitude = altitude;
    Scene::runFrame();
    EXPECT_EQ(rig.get<CABIN_PRESS>()->pressureDiff, difference);
  }
}

TEST(Journey, AHardTurnBlacksThePilotOutAndLevelFlightBringsHimRound) {
  GlobalGamePlayInterface::gameDiffMode = GameDiffMode::Realistic;
  GlobalGamePlayInterface::ApplyRealisticMode();
  BlackOutRedOutController::showHUD = false;  // as a battle that ended dark leaves it
  TestPilot& pilot = TestPilot::board(takeSeat("UK_SPIT_MK1A", {0, 3000, 0}));
  const auto sight = Scene::first<BlackOutRedOutController>();
  pilot.hold({.height = 3000});
  Scene::runFor(20);
  EXPECT_TRUE(BlackOutRedOutController::showHUD);
  EXPECT_EQ(sight->alfa, 0);

  // Holding height in a bank of 76 degrees takes a load of 1 / cos 76, about 4.1, against 1 in the
  // level flight before it. The load is positive, so the screen must darken without any red.
  pilot.hold({.height = 3000, .bank = 76});
  ASSERT_TRUE(runUntil([] { return !BlackOutRedOutController::showHUD; }, 30))
      << GlobalGameSession::gLoad;
  EXPECT_EQ(sight->redOut, 0);
  // Each onset counts; the load may dip under the limit once before the screen goes dark.
  EXPECT_GE(GlobalGameSession::gGain, GlobalPilotProfile::gGainFactor);
  EXPECT_LE(GlobalGameSession::gGain, 2 * GlobalPilotProfile::gGainFactor);

  pilot.hold({.bank = 0, .throttle = 0.8f});
  EXPECT_TRUE(runUntil([&] { return sight->alfa < 0.1f; }, 40));
}

TEST(Gunsight, AJetsPipperLagsInAPullAndItsRangingFollowsTheNearestEnemy) {
  GlobalNetwork::isNoOutsideView = true;
  GlobalInput::easyFlightModel = false;
  Object& aircraft = takeSeat("ME262A1");
  Object& enemy = spawnYaml("{tag: Aircraft, layer: 15, SphereCollider: }");
  aircraft.broadcast("SetSide", kAllies);
  const auto holdFor = [&](float seconds, float pitchRate) {
    // The condition never comes true, so runUntil lasts the full time and serves to repeat these
    // steps as the scene runs. The turn rate has to be set again and again because the flight
    // forces would change it, and the enemy is put back 500 m ahead wherever the nose has gone.
    runUntil(
        [&] {
          aircraft.get<Body>()->angularVelocity = aircraft.right() * pitchRate;
          enemy.setPosition(aircraft.pointToWorld(kForward * 500.f));
          return false;
        },
        seconds);
  };
  const Object& pipper = *aircraft.findDescendant("Pipper");
  holdFor(4, 0);
  EXPECT_NEAR(pipper.localPosition().y, 0, 0.3f);
  EXPECT_NEAR(aircraft.findDescendant("Diamond")->localPosition().y, 0.22f, 0.01f);
  EXPECT_NEAR(aircraft.findDescendant("Range Arm")->localEuler().z, 300, 2);
  // A negative rate about the right axis raises the nose. The pipper must then fall well below its
  // resting place.
  holdFor(1.5f, -0.1f);
  EXPECT_LT(pipper.localPosition().y, -0.7f);
}

// A reticle at (0.1, 0.2, 0.6) that reads a turn rate set by hand, 600 m from its target, with its
// limit and centre offset scaled by `multiply` (0.5): at most 0.1 off, centred 0.005 right and
// 0.01 low.
TEST(Gunsight, TheGyroReticleLeadsByTheTurnForTheRange) {
  const struct {
    int law;
    Vec2 turn;  // rad/s about the right and up axes
    Vec2 lead;  // right and up, centre offset included
  } cases[] = {
      // The simple law: the gain times the range and the scale.
      {0, {0.02f, -0.01f}, {0.00825f + 0.005f, 0.0165f - 0.01f}},
      // The angular one: the turn in the rounds' time of flight, seen on glass 0.65 m off.
      {1,
       {0.05f, 0.1f},
       {-std::tan(0.1f * 600 / 820) * 0.65f + 0.005f, std::tan(0.05f * 600 / 820) * 0.65f - 0.01f}},
      // A hard turn holds it at the limit, either way.
      {1, {2, 2}, {-0.1f + 0.005f, 0.1f - 0.01f}},
      {0, {-40, -40}, {0.1f + 0.005f, -0.1f - 0.01f}},
      // Any other law gives no lead.
      {2, {0.05f, 0.1f}, {0.005f, -0.01f}},
  };
  const Vec3 rest(0.1f, 0.2f, 0.6f);
  for (const auto& [law, turn, lead] : cases) {
    // Doubled braces are literal ones to fmt; the single pair after codeVersion takes the law. The
    // position has to match rest above, from which the movement is measured.
    Object& rig =
        spawnYaml(fmt::format("{{position: [0.1, 0.2, 0.6], SimAircraft: {{enabled: false}}, "
                              "GyroGunsight: {{aircraft: ., targetDistance: 600, centerOffset: "
                              "[0.01, -0.02], multiply: 0.5, codeVersion: {}}}}}",
                              law));
    rig.get<SimAircraft>()->vFuseAngularLocal = Vec3(turn, 0);
    GlobalNetwork::isNoOutsideView = false;
    Scene::runFor(1);
    EXPECT_EQ(rig.localPosition(), rest) << "it moves only under the no-outside-view rule";

    GlobalNetwork::isNoOutsideView = true;
    Scene::runFrame();
    // A twentieth of the way each frame.
    EXPECT_TRUE(isNear(rig.localPosition(), rest + 0.05f * Vec3(lead, 0), 1e-5f)) << law;
    // Each frame leaves 0.95 of the remaining way, so the reticle nears its place without a jump.
    // After 200 frames a lead of 0.1 is short by about 0.0000035, inside the tolerance.
    Scene::runFor(5);
    EXPECT_TRUE(isNear(rig.localPosition(), rest + Vec3(lead, 0), 1e-5f)) << law << " " << turn.x;
    rig.destroy();
  }
}

TEST(Gunsight, TheLeadComputerShowsWhereTheRoundsMeetALockedEnemy) {
  GlobalNetwork::isNoOutsideView = false;
  Object& aircraft = takeSeat("US_P51D");
  aircraft.broadcast("SetSide", kAllies);
  Object& computer = *aircraft.findDescendant("LeadComputer");
  computer.setActive(true);
  Object& enemy = spawnYaml(
      "{tag: Aircraft, layer: 15, SphereCollider: , Body: {useGravity: false, velocity: [120, 0, "
      "0]}}");
  const auto hud = Scene::first<HUDPanel_controller>(Search::All);
  ASSERT_TRUE(hud);
  const auto lead = computer.get<SimBulletLeadCalc>();
  // The enemy is put back 600 m ahead until the range display has locked it. The frame after the
  // loop lets the computer work from that lock before its aim point is read.
  ASSERT_TRUE(runUntil(
      [&] {
        enemy.setPosition(aircraft.pointToWorld(kForward * 600.f));
        return lead->rangeDisplay->tLockedTarget == &enemy;
      },
      5));
  Scene::runFrame();
  Object& spot = *lead->tAimPoint;
  const auto guns = aircraft.getBelow<SimGunConvergence>(Search::All);
  ASSERT_TRUE(guns && !guns->simGuns.empty() && guns->simGuns.front());
  const Vec3 gun = computer.position();
  const float flightTime = distance(gun, enemy.position()) / guns->simGuns.front()->muzzleSpeed();
  // The rounds start with the aircraft's own velocity, so the enemy's movement counts relative to
  // the aircraft. With a muzzle speed of 800 m/s, for example, 600 m would take 0.75 s, and a
  // relative drift of 120 m/s would put the meeting point 90 m to the side.
  const Vec3 closing = enemy.get<Body>()->velocity - aircraft.get<Body>()->velocity;
  const Vec3 meets = enemy.position() + closing * flightTime;
  EXPECT_TRUE(spot.active());
  EXPECT_EQ(hud->red_Rectile_driver_transform, &spot);
  ASSERT_TRUE(hud->white_Rectile_driver_transform);
  // On the guns' line to where their rounds meet the enemy, at the sight's own distance, so that
  // the circle lies on the sight when the guns point there, from whatever eye.
  EXPECT_LT(length(normalized(spot.position() - gun) - normalized(meets - gun)), 1 / 600.f);
  EXPECT_NEAR(distance(spot.position(), gun),
              distance(hud->white_Rectile_driver_transform->position(), gun), 1);

  // A target without a body gives no solution, and a computer switched off leaves the reticle.
  enemy.get<Body>()->destroy();
  Scene::runFor(0.1f);
  EXPECT_FALSE(spot.active() || hud->red_Rectile_driver_transform);
  enemy.add<Body>().useGravity = false;
  Scene::runFor(0.1f);
  EXPECT_EQ(hud->red_Rectile_driver_transform, &spot);
  // No frame runs before the check, so the reticle has to be released by the switching off itself
  // and not by a later update.
  computer.setActive(false);
  EXPECT_FALSE(hud->red_Rectile_driver_transform);
}

// The computer looks for the other side's layer, and in a room without outside views it marks
// nothing, whatever its radar sees.
TEST(Gunsight, TheLeadComputerLooksForTheOtherSideAndNotWithoutOutsideViews) {
  // Allies look for layer 15 and Axis for layer 13. The third row gives Axis an aircraft on the
  // layer that is not theirs to look for, and the last repeats the first, which does get a mark,
  // with outside views forbidden.
  for (const auto& [side, enemyLayer, outsideViews, marked] : {std::tuple{kAllies, 15, true, true},
                                                               {kAxis, 13, true, true},
                                                               {kAxis, 15, true, false},
                                                               {kAllies, 15, false, false}}) {
    GlobalNetwork::isNoOutsideView = !outsideViews;
    Global::playerSide = side;
    Object& rig = spawnYaml(
        "{Body: {useGravity: false}, SimRadar: {radarRange: 2000, maxYawFOV: 360, maxPitchFOV: "
        "360, _scanFreq: 10}, SimRangeDisplay: {radar: .}, SimBulletLeadCalc: {myRigid: ., "
        "radar: ., rangeDisplay: .}}");
    spawnYaml(
        fmt::format("{{tag: Aircraft, layer: {}, position: [0, 0, 500], SphereCollider: , "
                    "Body: {{useGravity: false}}}}",
                    enemyLayer));
    const auto lead = rig.get<SimBulletLeadCalc>();
    // The result is dropped on purpose: in the rows that expect no mark the wait runs out. A
    // missing aim point and a switched-off one both count as unmarked.
    runUntil([&] { return lead->tAimPoint && lead->tAimPoint->active(); }, 3);
    EXPECT_EQ(lead->tAimPoint && lead->tAimPoint->active(), marked) << side << " " << enemyLayer;
    // Rounds fly through it.
    if (lead->tAimPoint) {
      EXPECT_TRUE(layers::inMask(lead->tAimPoint->layer(), layers::kPassThroughMask));
    }
    for (Object* root : Scene::roots()) root->destroy();
    Scene::settle();
  }
}

TEST(Gunsight, InTheRealisticModeNoSightDrivesTheWhiteReticle) {
  GlobalGamePlayInterface::gameDiffMode = GameDiffMode::Realistic;
  GlobalGamePlayInterface::ApplyRealisticMode();
  Object& aircraft = takeSeat("US_P51D");
  aircraft.findDescendant("LeadComputer")->setActive(true);
  Scene::runFor(0.5f);
  // Search::All finds the controller even when it is switched off, so the check below speaks of an
  // empty driver and not of a missing HUD.
  const auto hud = Scene::first<HUDPanel_controller>(Search::All);
  ASSERT_TRUE(hud);
  EXPECT_FALSE(hud->white_Rectile_driver_transform);
}

// The diamonds close in as the range grows, but not before the radar's first scan, nor in the easy
// flight model.
TEST(Gunsight, TheRangeDiamondsStandAtTheirFactorOverTheRange) {
  // The distance is 500 in each row, so the factor of 100 gives a height of 0.2. A radar range of
  // 0 stands for the time before the first scan; there, and in the easy flight model, the diamond
  // keeps the height of 3 it was spawned with.
  for (const auto& [range, easy, height] :
       {std::tuple{2000.f, false, 0.2f}, {0.f, false, 3.f}, {2000.f, true, 3.f}}) {
    GlobalInput::easyFlightModel = easy;
    Object& rig = spawnYaml(fmt::format(
        "{{SimRangeDisplay: {{enabled: false, distance: 500, radarRange: {}}}, "
        "GunsightRangeProjector: {{rangeDisplay: ., rangeFactor: 100, diamonds: [Diamond]}}, "
        "children: [{{name: Diamond, position: [0, 3, 0]}}]}}",
        range));
    Scene::runFrame();
    EXPECT_TRUE(isNear(rig.findChild("Diamond")->localPosition(), kUp * height)) << range << easy;
    rig.destroy();
  }
}

TEST(BlackOut, NegativeLoadReddensTheSightUnlessTheRulesSpareThePilot) {
  spawnYaml("{tag: Player}");
  for (const bool spared : {false, true}) {
    GlobalNetwork::isNoBlackOut = spared;
    const auto sight = Template::get("rigs/BlackOut")
                           .instantiate()
                           .getBelow<BlackOutRedOutController>(Search::All);
    Scene::runFor(0.1f);
    GlobalGameSession::gLoad = -1.1f;
    Scene::runFor(2);
    // The same load of -1.1 is applied in both passes, so the rule alone decides between 0.18 and
    // 0. As alfa equals redOut, negative load adds no darkening of its own.
    EXPECT_NEAR(sight->redOut, spared ? 0 : 0.18f, 0.01f);
    EXPECT_NEAR(sight->alfa, sight->redOut, 1e-4f);
  }
}

}  // namespace
}  // namespace skyrend
