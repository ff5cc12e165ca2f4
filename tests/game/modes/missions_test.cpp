/*
 * Plays missions, triggers, routes, passengers and slung loads in small scenes and judges them
 * mainly by what they say. The fixture spawns a battle object that carries a Transcript, and most
 * objects are added below it, so that their messages rise to it. Reading the transcript empties
 * it, so each check covers what was said since the last one, and a check that is moved or dropped
 * changes what the next one sees.
 */
#include "engine/physics/body.h"
#include "game/core/profile/global_game_session.h"
#include "game/modes/missions/mission_manager.h"
#include "game/modes/transport/hoist.h"
#include "game/modes/transport/sim_transportable.h"
#include "support/test.h"

namespace skyrend {

/// Stands in for the message line, and notes what else rises to it.
class Transcript final : public Component {
 public:
  std::string take() { return join(std::exchange(lines_, {}), " | "); }

 private:
  void showText(const std::string& line) { lines_.push_back(line); }
  // The dots mark a series, so a test can tell it from a single line. An empty series throws at
  // this point, so it cannot pass unnoticed.
  void showTexts(const std::vector<std::string>& lines) { showText(lines.at(0) + "..."); }
  void UnlockMission(int number) { showText("unlock " + toText(number)); }
  void HoistReleased() { showText("released"); }
  void SetTarget(Ref<Object> target) { showText("to " + target->name()); }
  void Damage(Vec2 hit) { showText("damage " + toText(hit.x)); }

  std::vector<std::string> lines_;
};

// The handlers are private and are reached by name through this list, so a new one must be entered
// here too.
COMPONENT(Transcript,
          MESSAGES(showText, showTexts, UnlockMission, HoistReleased, SetTarget, Damage));

namespace {

class Mission : public testing::Test {
 protected:
  Object& add(const std::string& yaml) { return spawnYaml(yaml, &battle); }
  std::string said() { return battle.get<Transcript>()->take(); }

  Object& battle = spawnYaml("{tag: FlightEnvironment, Transcript: }");
};

TEST_F(Mission, EachStoryIsBriefedTalkedThroughAndCompleted) {
  const std::string groups = "{AI_WP_Group_1: A, AI_WP_Group_2: B, AI_WP_Group_3: C}";
  const struct {
    std::string fields, advance;
    // Counts the advances that are answered with talk; one more advance then completes the
    // mission.
    int exchanges;
    std::string shownAtEnd;
  } stories[] = {
      {"{Fighters: A, Helis: B, Troops: C}", "WaypointCompleted", 2, "ABC"},
      {"", "HoistAttached", 8, "ABC"},
      {"", "HoistAttached", 4, "ABC"},
      {"{secondEscort: A}", "HookAttached", 4, "ABC"},
      {"", "DroppedCargo", 2, "ABC"},
      {"", "DroppedCargo", 2, "ABC"},
      {groups, "HookAttached", 4, "C"},
      {groups, "HookAttached", 4, "C"},
      {"", "HookAttached", 4, "ABC"},
      {"", "HookAttached", 4, "ABC"},
  };
  for (int number = 1; const auto& story : stories) {
    SCOPED_TRACE(number);
    Object& mission = add(
        fmt::format("{{Mission{}: {}, MissionManager: , children: [name: A, name: B, name: C]}}",
                    number, story.fields));
    auto& waypoints = mission.get<MissionManager>()->wayPoints;
    // The bound is inclusive because the completing advance needs a waypoint too: two exchanges
    // make three waypoints.
    for (int i = 0; i <= story.exchanges; ++i)
      waypoints.emplace_back(mission.addChild("").add<WayPoint>());
    mission.send("MissionStart");
    Scene::runFor(6);
    EXPECT_TRUE(contains(toLower(said()), "welcome to"));
    for (int i = 0; i < story.exchanges; ++i) {
      mission.send(story.advance);
      EXPECT_TRUE(said().ends_with("..."));
    }
    mission.send(story.advance);
    // This one must add nothing, or the comparison below would find a second completion.
    mission.send(story.advance);  // one too many
    const std::string unlock =
        number == 1 || number == 10 ? "" : fmt::format(" | unlock {}", number + 1);
    EXPECT_EQ(said(), fmt::format("Mission #{} completed{}.{}", number,
                                  number == 1 ? "" : " succesfully", unlock));
    std::string shown;
    // The waypoints are children as well, but their names are empty, so they leave no trace in the
    // string.
    for (const Object* child : mission.children()) shown += child->active() ? child->name() : "";
    EXPECT_EQ(shown, story.shownAtEnd);
    ++number;
  }
}

TEST_F(Mission, TheSpotterIsSentOnAtEverySecondWaypoint) {
  Object& mission = add(R"(
    Mission8: {AI_BirdDog: Spotter, AI_WP_Group_1: A, AI_WP_Group_2: B, AI_WP_Group_3: C}
    children: [name: A, name: B, name: C, {name: Spotter, Transcript: }])");
  // Five finishes must give just two orders, B and then C. The first sends no order, and the fifth
  // finds no further group to go to.
  for (int finished = 1; finished <= 5; ++finished) mission.send("WaypointFinish", finished);
  EXPECT_EQ(mission.findChild("Spotter")->get<Transcript>()->take(), "to B | to C");
}

TEST_F(Mission, LosingAVitalUnitFailsItTenSecondsLater) {
  Object& mission = add("{Mission9: , MissionManager: }");
  mission.send("MissionEnded", mission);
  Scene::runFor(9.9f);
  // 9.9 seconds and then 0.2 more bracket the ten-second delay from both sides.
  EXPECT_EQ(said(), "");
  Scene::runFor(0.2f);
  EXPECT_EQ(said(), "Player aircraft destroyed....");
}

TEST_F(Mission, ACountTriggerFiresOnceWhenItsGroupIsGone) {
  add("tag: Player");
  Object& mission = add(R"(
    children:
      - {name: Target}
      - {name: Reward}
      - TriggerController: {triggerCondition: ObjectCount, missionResult: Success,
          objectGroup: [Target], enableTarget: Reward, displayTexts: [Done]})");
  Scene::runFor(5);
  // The reward is spawned active, so finding it inactive shows that the trigger switches it off
  // until its condition is met.
  EXPECT_FALSE(mission.findChild("Reward")->active());
  mission.child(0).destroy();
  Scene::runFor(5);
  EXPECT_TRUE(mission.findChild("Reward")->active());
  EXPECT_EQ(said(), "Done...");
  EXPECT_EQ(GlobalGameSession::my_victories, 1);
}

TEST_F(Mission, APlayerIsLedAlongTheRouteAndPunishedOutsideTheZone) {
  // At 100 a second the player is near z = 1400 at the first check and 2400 at the second, so it
  // counts as having reached One, at 3000, from some way off. It leaves the zone of radius 2500
  // after about 25 seconds, which leaves some four seconds for two punishments. Damage lands in
  // its own Transcript, apart from the battle's.
  Object& player = spawnYaml(
      "{tag: Player, Transcript: , SphereCollider: , Body: {useGravity: false, velocity: [0, 0, "
      "100]}}");
  add(R"(
    SphereCollider: {radius: 2500, trigger: true}
    PlayerBlockerController:
    PlayerWaypointController: {waypoints: [One, Two]}
    children:
      - {name: One, position: [0, 0, 3000], TextOnEnable: {texts: [First]}}
      - {name: Two, position: [0, 0, 9000], TextOnEnable: {texts: [Second]}})");
  Scene::runFor(14);
  EXPECT_EQ(said(), "First...");
  Scene::runFor(10);
  EXPECT_EQ(said(), "Second...");
  Scene::runFor(5);
  EXPECT_EQ(player.get<Transcript>()->take(), "damage 10 | damage 10");
  EXPECT_TRUE(contains(said(), "running away"));
}

TEST_F(Mission, PassengersBoardOnceWeighAndLeaveInADeployZone) {
  Object& vehicle = add(R"(
    Body: {useGravity: false, mass: 1000}
    SphereCollider:
    SimTransportable: {aircraft_rig: ., seats: [Seat, Seat], deploySpots: [Seat]}
    children: [name: Seat])");
  // The last brace closes the object that each caller opens.
  const std::string standing = "SphereCollider: {trigger: true}}";
  Object& pilot = add("{name: Pilot, layer: 21, tag: DownedPilot, " + standing);
  add("{name: Bystander, layer: 21, " + standing);
  // The bystander differs from the pilot in having no tag. It must be refused silently, since the
  // next check expects a single line.
  vehicle.send("RequestCollectPassenger", "Bystander");
  Scene::runFor(1);
  vehicle.send("RequestCollectPassenger", "Pilot");
  EXPECT_EQ(said(), "Passenger is onboard.");
  // One passenger adds 100 to the mass of 1000, and release must take the same amount off again.
  EXPECT_EQ(vehicle.get<Body>()->mass, 1100);

  add("{tag: ReLoad, " + standing);
  Scene::runFor(5);
  EXPECT_EQ(said(), "Passengers released.");
  EXPECT_FALSE(pilot.parent());
  EXPECT_EQ(vehicle.get<Body>()->mass, 1000);
}

TEST_F(Mission, ASlungLoadIsCarriedAndLetGoOverItsZone) {
  // The hoist hangs 3 below a craft at height 3, which puts it right at the load on the origin.
  // The great mass keeps the load from slowing the craft. At 5 a second it is at x = 40 after 8
  // seconds, short of the zone's edge at 48, and at 90 after 18, well past it.
  Object& helicopter = spawnYaml(R"(
    position: [0, 3, 0]
    Body: {useGravity: false, mass: 1e6, velocity: [5, 0, 0]}
    children: [{tag: Hoist, position: [0, -3, 0], SphereCollider: {trigger: true}}])");
  Object& load = add(R"(
    Body: {mass: 100, drag: 0.5}
    SphereCollider:
    LineRenderer:
    HoistAttacher: {goCargo: ., lineRenderer: .})");
  add("{name: DropOffZone, position: [60, 0, 0], SphereCollider: {trigger: true, radius: 12}}");
  Scene::runFor(8);
  EXPECT_LT(distance(load.position(), helicopter.position()), 9);
  Scene::runFor(10);
  EXPECT_EQ(said(), "Load release in: 3 | Load release in: 2 | Load release in: 1 | released");
  EXPECT_GT(distance(load.position(), helicopter.position()), 30);
}

}  // namespace
}  // namespace skyrend
