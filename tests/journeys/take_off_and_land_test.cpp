/*
 * Flies a whole circuit through the player's own controls, once by keys and once by touch, and
 * separately measures how steadily the keys hold an aim. The starting pose on the runway becomes
 * the local frame in which the corners, the touchdown point and the final stop are all expressed.
 * Each stage waits for its condition before the next input is given, so a failure names the stage
 * that stalled.
 */
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_plane_auto_pilot.h"
#include "game/flight/systems/sim_landing_gear.h"
#include "support/battle.h"
#include "support/test_pilot.h"

namespace skyrend {
namespace {

constexpr float kCircuitHeight = 300;  // m above the runway

/// A root, so that it moves with the floating origin.
Object& mark(Vec3 position, float heading = 0) {
  Object& spot = Scene::create("Mark");
  spot.setPose(position, fromEuler(0, heading, 0));
  return spot;
}

TestPilot& takeControls(Hands::Kind hands) {
  TestPilot& pilot = TestPilot::board(Battle::player(), hands);
  // Only an engaged autopilot gets the tap; an aircraft already in hand is left as it is.
  if (Battle::player().getBelow<SimPlaneAutoPilot>()->activate_auto_pilot) {
    pilot.hands().tap("Auto Button");
  }
  return pilot;
}

void flyCircuit(Hands::Kind hands) {
  Battle battle({.difficulty = GameDiffMode::Hard});
  battle.wait(2);
  const Ref<Object> aircraft = Battle::player();
  TestPilot& pilot = takeControls(hands);
  const SimAircraft& state = pilot.state();
  const auto gear = aircraft->getBelow<SimLandingGear>();
  ASSERT_TRUE(pilot.onGround());
  const float heading = aircraft->euler().y;
  const Object& threshold = mark(aircraft->position(), heading);

  // The target adds to the altitude at rest, while the wait below goes by height above ground.
  pilot.takeOff({.height = state.altitude + kCircuitHeight, .heading = heading});
  battle.waitUntil([&] { return state.altitudeAGL > 50; }, 90, "it did not take off");
  pilot.hands().tap("Gear Button");
  battle.waitUntil([&] { return !gear->isGearDown; }, 20, "the gear stayed down");

  // Crosswind, downwind and base, with a look through every view on the way.
  for (const auto& [corner, view] : {std::pair(Vec2(1800, 3000), "cameraCinematic"),
                                     {{1800, -4500}, "cameraCockpit"},
                                     {{0, -5200}, "cameraTail"}}) {
    // One tap a leg, so the order of the list is also the order in which the button must step
    // through the cameras.
    pilot.hands().tap("View Button");
    // The corner's y is distance along the runway: {0, -5200} lies 5200 m behind the start, on its
    // centreline.
    Object& point = mark(threshold.pointToWorld({corner.x, kCircuitHeight, corner.y}));
    pilot.flyTo(point, 1.9f * state.stallSpeed);
    battle.waitUntil([&] { return distance(aircraft->position(), point.position()) < 600; }, 150,
                     "it missed a corner of the circuit");
    EXPECT_EQ(Camera::main()->object().name(), view);
  }

  pilot.hands().tap("Gear Button");
  pilot.land(mark(threshold.pointToWorld({0, 0, 60}), heading));
  battle.waitUntil([&] { return pilot.onGround(); }, 150, "it did not come down");
  EXPECT_TRUE(gear->isGearDown);
  // Read as soon as the wheels are down, so it limits the sink rate at touchdown.
  EXPECT_GT(state.verticalSpeed, -3);
  battle.waitUntil([&] { return aircraft->get<Body>()->speed() < 0.5f; }, 90, "it did not stop");

  const Vec3 stop = threshold.pointToLocal(aircraft->position());
  EXPECT_LT(std::abs(stop.x), 15);
  EXPECT_TRUE(stop.z > 0 && stop.z < 1500) << stop.z;
  EXPECT_LT(std::abs(state.bankAngle), 3);
  EXPECT_FALSE(contains(aircraft->name(), "downed"));
}

TEST(Journey, TakeOffAndLandByKeys) { flyCircuit(Hands::Kind::Keys); }
TEST(Journey, TakeOffAndLandByTiltAndTouch) { flyCircuit(Hands::Kind::Touch); }

TEST(Journey, KeysAreFineEnoughToAim) {
  constexpr float kFighterAt300m = 1;  // degrees, half its span
  Battle battle;
  TestPilot& pilot = takeControls(Hands::Kind::Keys);
  battle.wait(1);
  // About 31 degrees off the nose (3000 across, 5000 ahead), so he must turn first; the wait
  // leaves that out of the measurement.
  pilot.aimAt(mark(Battle::player().pointToWorld({3000, 300, 5000})), 120);
  battle.wait(20);

  float worst = 0;
  for (int frame = 0; frame < 5 * Clock::kFramesPerSecond; ++frame) {
    Scene::runFrame();
    // Keeps the largest error, not the mean: a single frame at half a degree fails.
    worst = std::max(worst, pilot.aimError());
  }
  EXPECT_LT(worst, kFighterAt300m / 2);
}

}  // namespace
}  // namespace skyrend
