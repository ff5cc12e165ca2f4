/*
 * Flies two real aircraft types against a steaming carrier: a catapult launch, a launch called off
 * and a landing on the wires, with a further test for how a fleet is placed and set moving. The
 * carrier trials share a fixture that holds the ship's body, its deck and its catapult; a trial
 * boards an aircraft at a place given in the deck's frame, then works it by stick, pilot orders
 * and broadcast messages. The fleet test builds its own scene and reads the outcome back from the
 * room properties. Every step advances the same running scene, so a check depends on the waits
 * before it.
 */
#include "engine/animation/animation_player.h"
#include "engine/physics/physics.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/core/global_game_play_interface.h"
#include "game/flight/animation_mixer.h"
#include "game/flight/carrier/arrester_gear.h"
#include "game/flight/carrier/deck_crew.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/systems/sim_aircraft_hook_control.h"
#include "services/realtime/realtime.h"
#include "support/airfield.h"
#include "support/test.h"
#include "support/test_pilot.h"

namespace skyrend {
namespace {

constexpr float kShipSpeed = 12.5f;  // m/s

/// A fleet that steams east.
class CarrierTrial : public testing::TestWithParam<const char*> {
 protected:
  // The airfield comes first, since its Ground is looked up next. The fleet then gets four seconds
  // under way before a trial puts an aircraft near it.
  void SetUp() override {
    openAirfield();
    Scene::find("Ground")->setLayer(4);
    Object& environment =
        spawnYaml("{tag: FlightEnvironment, NetworkView: {id: 1}, RoomManagerNET: }");
    // Turned 90 degrees about the vertical, the fleet's forward is world +x, which is kRight, the
    // way its velocity is set below.
    Object& fleet =
        Template::get("objects/Fleet").instantiate({}, fromEuler(0, 90, 0), &environment);
    ship = fleet.getBelow<Body>();
    ship->velocity = kRight * kShipSpeed;
    deck = fleet.findDescendant("FlightDeck");
    catapult = deck->getBelow<SimCatapult>();
    Scene::runFor(4);
  }

  // The place is in the deck's frame with z along the ship: {0, 100, -1800} is 1800 m astern and
  // 100 m up. The heading is added to the ship's 90, so 0 points along the deck.
  void board(Vec3 onDeck, float heading = 0) {
    aircraft = spawnAircraft(GetParam(), deck->pointToWorld(onDeck));
    aircraft->setEuler({0, 90 + heading, 0});
    aircraft->broadcast("SetSide", 1);  // or the ships would fire on it
    Scene::runFrame();
    pilot = TestPilot::board(*aircraft);
  }

  // Starts 9 m behind the catapult, 1 m to one side and 8 degrees askew, so that being caught has
  // an error to take out. Three seconds at rest let it drop to the deck, and its speed is then
  // compared with the ship's, not with zero.
  void taxiOntoCatapult() {
    board(catapult->object().localPosition() + Vec3(-1, 3, -9), 8);
    pilot->holdStick({});
    Scene::runFor(3);
    EXPECT_LT(distance(aircraft->get<Body>()->velocity, ship->velocity), 0.2f);
    pilot->holdStick({.throttle = 0.5f});
    ASSERT_TRUE(runUntil([&] { return catapult->catMode == SimCatapult::CatMode::Attach; }, 20));
    pilot->holdStick({});
  }

  // {} is the catapult's own origin, and z grows along the throw. Height is left out, so the
  // stance of the aircraft does not count.
  Vec3 onCatapult() const {
    return horizontal(catapult->object().pointToLocal(aircraft->position()));
  }
  // The angle is made signed so that a lowered door reads near 0: 359.5 becomes -0.5, which passes
  // a check of 0 within 1.
  float blastDoor() const { return signedAngle(deck->findChild("blast_door_3")->localEuler().x); }
  bool unharmed() const {
    const SimDamagablePart& unit = *aircraft->get<SimDamagablePart>();
    return unit.health == unit.health_total && !contains(aircraft->name(), "downed");
  }

  Ref<Body> ship;
  Ref<Object> deck;
  Ref<SimCatapult> catapult;
  Ref<Object> aircraft;
  Ref<TestPilot> pilot;
};

INSTANTIATE_TEST_SUITE_P(Each, CarrierTrial, testing::Values("SBD", "JAPAN_A6M2"),
                         [](const auto& info) { return info.param; });

TEST_P(CarrierTrial, TheCatapultHoldsAnAircraftAndThrowsItIntoTheAir) {
  taxiOntoCatapult();
  const AnimationPlayer& officer = *deck->getBelow<SimCrewManShooter>()->get<AnimationPlayer>();
  Scene::runFor(5);
  EXPECT_EQ(officer.clip, "stop");
  EXPECT_NEAR(blastDoor(), 55, 1);
  Scene::runFor(10);
  EXPECT_EQ(catapult->catMode, SimCatapult::CatMode::Rampup);
  EXPECT_EQ(officer.clip, "maxPower");

  pilot->holdStick({.throttle = 1});
  Scene::runFor(2.5f);
  // Full throttle alone must not move it yet. The sideways and heading errors of the taxi are gone
  // by now.
  EXPECT_TRUE(isNear(onCatapult(), {}, 0.5f));
  EXPECT_NEAR(aircraft->euler().y, 90, 0.5f);
  ASSERT_TRUE(runUntil([&] { return onCatapult().z > 1; }, 5));
  pilot->takeOff({.height = 150, .heading = 90});
  ASSERT_TRUE(runUntil([&] { return !catapult->tAircraft; }, 4));
  EXPECT_GT(pilot->state().fwdAirspeed, 1.2f * pilot->state().stallSpeed);

  // Expecting false makes this a wait as well: the whole 20 seconds pass unless the aircraft sinks
  // below 10 m.
  EXPECT_FALSE(runUntil([&] { return aircraft->position().y < 10; }, 20));
  EXPECT_GT(aircraft->position().y, 60);
  EXPECT_TRUE(unharmed());
  EXPECT_NEAR(blastDoor(), 0, 1);
  EXPECT_TRUE(isNear(ship->velocity, kRight * kShipSpeed, 0.6f));
}

TEST_P(CarrierTrial, LeavingTheCatapultEarlyCallsTheLaunchOff) {
  taxiOntoCatapult();
  Scene::runFor(3);
  const AnimationMixer& mixer = *aircraft->getBelow<AnimationMixer>();
  EXPECT_FALSE(mixer.enableSteering);
  aircraft->setPosition(aircraft->position() - kRight * 25.f);
  Scene::runFor(1);
  EXPECT_FALSE(catapult->blocker->active());
  // Watches for the full 12 seconds, so a launch sequence that starts again late is caught too.
  EXPECT_FALSE(runUntil([&] { return catapult->catMode != SimCatapult::CatMode::Idle; }, 12));
  EXPECT_NEAR(blastDoor(), 0, 1);
  EXPECT_TRUE(mixer.enableSteering);
}

TEST_P(CarrierTrial, AWireStopsALandingAircraftAndLetsGoWhenTheHookRises) {
  board({0, 100, -1800});
  const float approach = 1.4f * pilot->state().stallSpeed;
  aircraft->get<Body>()->velocity = kRight * approach;
  pilot->hold({.height = 120, .heading = 90, .speed = approach});
  Scene::runFor(6);
  aircraft->broadcast("ToggleGear");
  Scene::runFor(4);
  aircraft->broadcast("ToggleHook");
  pilot->land(deck->addChild("Spot", {0, 0, -50}));

  const SimArresterHook& hook = *aircraft->getBelow<SimArresterHook>();
  // Ends on a caught wire or on an aircraft below 5 m; the next line tells the two apart and
  // prints where it was on the deck.
  ASSERT_TRUE(runUntil([&] { return hook.caughtWire || aircraft->position().y < 5; }, 150));
  ASSERT_TRUE(hook.caughtWire) << Value(deck->pointToLocal(aircraft->position())).describe();
  // Taken while the hook still holds the wire, because the last check looks at the wire after the
  // hook has risen.
  const SimArresterWire& wire = *hook.caughtWire->get<SimArresterWire>();
  pilot->holdStick({});
  Scene::runFor(6);
  EXPECT_LT(distance(aircraft->get<Body>()->velocity, ship->velocity), 0.5f);
  EXPECT_TRUE(wire.wireLen > 10 && wire.wireLen < 45) << wire.wireLen;
  EXPECT_GT(aircraft->up().y, 0.95f);
  EXPECT_TRUE(unharmed());
  EXPECT_EQ(deck->getBelow<SimCrewmanArrester>()->tTarget, aircraft);

  aircraft->broadcast("ToggleHook");
  EXPECT_TRUE(runUntil([&] { return !wire.tAircraft; }, 6));
}

TEST(Fleet, IsPlacedInItsAreaThenWakesTheNextAndSteamsAlongItsHeading) {
  Realtime::goOffline();
  GlobalGamePlayInterface::gameDiffMode = GameDiffMode::Hard;
  Object& world = spawnYaml(R"(
    children:
      - {tag: SeaLevel, layer: 4, position: [100, -20, 0], PlaneCollider: }
      - {name: Area, position: [9000, 0, 0], SphereCollider: {radius: 1500, enabled: false}}
      - name: A
        include: objects/Fleet
        position: [0, -20, 0]
        SimCarrierRandomPosition: {spawnAreas: [Area], secondRandomPosition: B}
      - {name: B, active: false, SimCarrierRandomPosition: })");
  const Object& fleet = world.child(2);
  Scene::runFor(7);
  EXPECT_TRUE(isNear(fleet.position(), {9000, -20, 0}, 710));
  // The location is stored relative to SeaLevel, which stands at {100, -20, 0}: a fleet at {9000,
  // -20, 0} is stored as {8900, 0, 0}.
  EXPECT_EQ(property<Vec3>(Realtime::roomProperties(), "A_fleet_location"),
            fleet.position() - Vec3(100, -20, 0));
  EXPECT_TRUE(Realtime::roomProperties().contains("B_fleet_heading"));
  for (const Object* ship : fleet.children()) {
    EXPECT_TRUE(isNear(ship->get<Body>()->velocity, fleet.forward() * 3.05f, 0.1f));
    EXPECT_TRUE(isNear(ship->findChild("Model")->forward(), fleet.forward()));
    EXPECT_FALSE(ship->get<SimDamagablePart>()->isDestroyed);
  }

  const Vec3 placed = fleet.position();
  // Once placed, the fleet must ignore later changes to its properties, here a zero location and a
  // heading that is a string.
  Realtime::setRoomProperties({{"A_fleet_location", Vec3()}, {"A_fleet_heading", "north"}});
  Scene::runFor(3);
  EXPECT_EQ(fleet.position(), placed);
}

}  // namespace
}  // namespace skyrend
