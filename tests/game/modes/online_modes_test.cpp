/*
 * Checks the rules of online battles from one device's side: team strength, base capture and timed
 * objectives, with a fake server in place of the room. InARoom makes this device the master or a
 * plain player, feeds it calls from chosen senders and looks up where its own calls went. The
 * derived fixtures spawn their objects below a common world, whose HeardLines collects what those
 * objects announce. Tests without a room go offline first, and the device then decides for itself.
 * Time matters throughout: the objects act at intervals, so the run lengths are set to fall
 * between their steps.
 */
#include "builders/maps/geography.h"
#include "engine/content/template.h"
#include "engine/ui/slider.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/layers.h"
#include "game/core/profile/global_game_session.h"
#include "game/modes/base_management.h"
#include "game/modes/mission_loader.h"
#include "game/modes/online/base_capture_referee.h"
#include "game/modes/online/sub_mission_loader.h"
#include "game/modes/online/sub_mission_manager.h"
#include "game/modes/referee_manager.h"
#include "game/ui/map/map_panel_controller.h"
#include "game/world/terrain/terrain_lib.h"
#include "services/realtime/realtime.h"
#include "support/fake_server.h"
#include "support/test.h"

namespace skyrend {

/// Stands in for the message line.
class HeardLines final : public Component {
 public:
  std::vector<std::string> lines;
  std::string all() const { return join(lines, " | "); }

 private:
  void showText(const std::string& line) { lines.push_back(line); }
  // A series becomes one entry with its own separator, so it cannot be mistaken for several single
  // lines.
  void showTexts(const std::vector<std::string>& series) { lines.push_back(join(series, " / ")); }
  void GameStop() { lines.emplace_back("GameStop"); }
};

COMPONENT(HeardLines, MESSAGES(showText, showTexts, GameStop));

namespace {

constexpr int kMe = 2, kMaster = 1, kStranger = 3;
// These must match the ids in the spawned NetworkView blocks, since a delivered call finds its
// object by them.
constexpr int kRefereeView = 3, kBaseView = 7, kObjectivesView = 4;
const float kNaN = std::numeric_limits<float>::quiet_NaN();

/// This device in a room of three, as its master or as a player beside it.
class InARoom : public testing::Test {
 protected:
  void enter(bool asMaster, const std::string& roomName = "room") {
    // The number is set before connecting, so that the device joins under it. The master is added
    // as a peer just where this device is not the master itself.
    server.clientActor = asMaster ? kMaster : kMe;
    Realtime::connect("eu", "1");
    Scene::runFor(0.1f);
    Realtime::createRoom({.name = roomName, .maxPlayers = 8});
    if (!asMaster) server.addPeer(kMaster);
    server.addPeer(kStranger);
    Scene::runFor(0.1f);
  }

  void call(int sender, int view, const std::string& name, const Values& args = {}) {
    server.deliverCall(sender, view, name, args);
    // The frame lets the call take effect, so callers can check the result straight away.
    Scene::runFrame();
  }

  /// Where the last call of that name went.
  int receiverOf(std::string_view name) const {
    // Searches from the newest call back. The index is unsigned, so it is tested before it is
    // lowered, which reaches entry 0 and skips an empty list. The two lists run in parallel, and
    // slot 2 of a record holds the call's name.
    for (std::size_t i = server.sent.size(); i-- > 0;) {
      if (server.sent[i][2] == Value(name)) return server.sentTo[i];
    }
    // No call of that name was sent.
    return -1;
  }

  FakeServer& server = FakeServer::install();
  Object& world = spawnYaml("{name: World, HeardLines: }");
  // This reads world, so it must stay declared after it.
  HeardLines& heard = *world.get<HeardLines>();
};

// Team battles

class TeamBattle : public InARoom {
 protected:
  RefereeManager& referee(float lossRate = 0.0002f) {
    Object& made = spawnYaml(fmt::format(R"(
      NetworkView: {{id: {}}}
      RoomStats:
      RefereeManager: {{healthLoseSpeed: {}, roomStats: .}})",
                                         kRefereeView, lossRate),
                             &world);
    return *made.get<RefereeManager>();
  }
};

TEST_F(TeamBattle, TheSideThatLeadsOnPointsWinsWhenTheOtherRunsOutOfStrength) {
  struct Case {
    int mySide, points1, points2;
    const char* heard;
    int victories;
  };
  // With a loss rate of 0.05, a lead of 5 costs the trailing side 0.25 a step, so it is out after
  // four steps; a lead of 4 costs 0.2 and takes five. The second case repeats the first from the
  // losing side.
  const Case cases[] = {
      {1, 6, 1, "Victory belongs to our team! | GameStop", 1},
      {2, 6, 1, "Battle lost! | GameStop", 0},
      {2, 0, 4, "Victory belongs to our team! | GameStop", 1},
  };
  enter(true);
  for (const Case& c : cases) {
    heard.lines.clear();
    GlobalGameSession::my_victories = 0;
    Global::playerSide = c.mySide;
    Realtime::setRoomProperties(
        {{"side_1_victory_point", c.points1}, {"side_2_victory_point", c.points2}});
    RefereeManager& judge = referee(0.05f);
    // Long enough for exactly one step: the check below expects 1 - 0.25 = 0.75 for a lead of 5.
    Scene::runFor(20.5f);
    EXPECT_EQ(judge.side1_kill_count, c.points1);
    // The trailing side differs from case to case, so the lower strength is taken.
    const float trailing = std::min(judge.side1_percent, judge.side2_percent);
    EXPECT_NEAR(trailing, 1 - 0.05f * static_cast<float>(std::abs(c.points1 - c.points2)), 1e-4f);
    Scene::runFor(30);
    EXPECT_EQ(heard.all(), c.heard) << c.mySide << " " << c.points1 << ":" << c.points2;
    EXPECT_EQ(GlobalGameSession::my_victories, c.victories);
    EXPECT_TRUE(GlobalGameSession::displaySummaryPanel);
    judge.object().destroy();
    // The next referee uses the same view id, so this one has to be gone first.
    Scene::runFrame();
  }
  // The three battles take 4, 4 and 5 steps to reach zero, and the master has to share its
  // strengths along the way.
  EXPECT_GT(server.calls("RPC_RequestUpdateSidePercentage"), 10);
}

TEST_F(TeamBattle, EqualStrengthsAtZeroDecideNothingAndEqualPointsCostNothing) {
  enter(true);
  Global::playerSide = 1;
  RefereeManager& judge = referee();
  Realtime::setRoomProperties({{"side_1_victory_point", 3}, {"side_2_victory_point", 3}});
  Scene::runFor(40);
  EXPECT_EQ(judge.side1_percent, 1);
  EXPECT_EQ(judge.side2_percent, 1);

  // Both sides are put below zero by hand, since equal points would not bring them there. A tie
  // must name no winner.
  judge.side1_percent = judge.side2_percent = -0.1f;
  Scene::runFor(10);
  EXPECT_EQ(heard.all(), "");
  EXPECT_EQ(GlobalGameSession::my_victories, 0);
}

TEST_F(TeamBattle, OnlyTheMasterDeclaresAndTheNextMasterDeclaresInItsTurn) {
  enter(false);
  Global::playerSide = 1;
  Realtime::setRoomProperties({{"side_1_victory_point", 6}, {"side_2_victory_point", 1}});
  RefereeManager& judge = referee(0.05f);
  Scene::runFor(35);
  // The strength has run out here too, without any call from the master, yet this device stays
  // silent. Once the master leaves, it takes over and must still announce the result that was
  // already settled.
  EXPECT_LE(judge.side2_percent, 0);
  EXPECT_EQ(heard.all(), "");
  server.removePeer(kMaster);
  Scene::runFor(9);
  EXPECT_EQ(heard.all(), "Victory belongs to our team! | GameStop");
}

TEST_F(TeamBattle, StrengthsComeFromTheMasterAloneAndOnlyAsNumbers) {
  enter(false);
  RefereeManager& judge = referee();
  Scene::runFrame();
  call(kMaster, kRefereeView, "RPC_RequestUpdateSidePercentage", {0.7f, 0.4f});
  call(kStranger, kRefereeView, "RPC_RequestUpdateSidePercentage", {0.f, 1.f});
  // One bad number spoils the whole call: the valid 0.2 beside it must not be taken either, so
  // side 2 stays at 0.4.
  call(kMaster, kRefereeView, "RPC_RequestUpdateSidePercentage", {kNaN, 0.2f});
  EXPECT_EQ(judge.side1_percent, 0.7f);
  EXPECT_EQ(judge.side2_percent, 0.4f);
}

TEST_F(TeamBattle, InATankRoomEverySpawnDoublesThePaceAgain) {
  enter(true, "1700000000_2_Tank");
  Global::playerSide = 1;
  Realtime::setRoomProperties({{"side_1_victory_point", 10}});
  RefereeManager& judge = referee();
  // Each call stands for a spawn: 0.0002 becomes 0.0004 and then 0.0008. With a lead of 10, one
  // step costs 0.008 and leaves 0.992.
  judge.StartRefereeManager();
  judge.StartRefereeManager();
  Scene::runFor(20.5f);
  EXPECT_NEAR(judge.side2_percent, 1 - 0.0008f * 10, 1e-5f)
      << "0.0002, doubled at each of two spawns";
}

TEST_F(TeamBattle, OfflineTheBarsGoAndNothingIsJudged) {
  Realtime::goOffline();
  RefereeManager& judge = referee();
  Object& bar = spawnYaml("Bar:", &judge.object());
  judge.blueSlider = bar.get<Bar>();
  judge.StartRefereeManager();
  Scene::runFor(40);
  EXPECT_FALSE(bar.activeSelf());
  EXPECT_EQ(heard.all(), "");
}

// Bases

class BaseCapture : public InARoom {
 protected:
  // The same health goes in as the current and the previous value, so a fresh base has no change
  // to announce. The extra text is pasted inside the BaseManagement braces and has to begin with a
  // comma; the zone becomes a further key of the object and has to begin with a line break and its
  // indentation.
  BaseManagement& base(float health = 0, const std::string& extra = "",
                       const std::string& zone = "", int view = kBaseView) {
    Object& made = spawnYaml(fmt::format(R"(
      name: Base_Hill
      NetworkView: {{id: {}}}{}
      BaseManagement: {{ownerHealth: {}, prevHealth: {}, refSpawnLocation: Location, go_Team_1: Allies, go_Team_2: Axis{}}}
      children:
        - {{name: Location, SpawnLocation: {{locationName: Hill 102}}}}
        - {{name: Allies, active: false}}
        - {{name: Axis, active: false}})",
                                         view, zone, health, health, extra),
                             &world);
    world.setTag("FlightEnvironment");
    return *made.get<BaseManagement>();
  }
};

TEST_F(BaseCapture, TheHoldersNoticesFollowTheValueThatTheMasterSends) {
  struct Step {
    float value;
    const char* side1Hears;
  };
  // The value runs from 100 for side 1 to -100 for side 2, and each step is judged against the one
  // before, so the order matters. 24 is heard as an attack because it drops back below the quarter
  // mark that 25 had reached, and 1 is heard as a capture beginning because the base stood at 0.
  const Step steps[] = {
      {1, "We're about to take control of Hill 102"},
      {25, ""},
      {24, "We are under attack at Hill 102"},
      {99, ""},
      {100, "We have secured Hill 102"},
      {-1, ""},
      {-25, ""},
      {-100, "The enemy has captured Hill 102"},
  };
  enter(false);
  Global::playerSide = 1;
  BaseManagement& hill = base();
  Scene::runFrame();
  for (const Step& step : steps) {
    heard.lines.clear();
    call(kMaster, kBaseView, "RPC_OwnerHealth_Update", {step.value});
    EXPECT_EQ(heard.all(), step.side1Hears) << step.value;
  }
  EXPECT_EQ(hill.ownerTeamID, kAxis);
  // Both markers start inactive, so the pair shows which one the capture switched on.
  EXPECT_FALSE(hill.go_Team_1->activeSelf());
  EXPECT_TRUE(hill.go_Team_2->activeSelf());
}

TEST_F(BaseCapture, AValueFromAnyoneButTheMasterOrNotANumberChangesNothing) {
  enter(false);
  BaseManagement& hill = base(40);
  Scene::runFrame();
  EXPECT_EQ(receiverOf("RPC_Request_OwnerHealth_Update"), kMaster) << "a late joiner asks";
  call(kStranger, kBaseView, "RPC_OwnerHealth_Update", {100.f});
  call(kStranger, kBaseView, "RPC_Active_Team", {1});
  call(kMaster, kBaseView, "RPC_OwnerHealth_Update", {kNaN});
  EXPECT_EQ(hill.ownerHealth, 40);
  EXPECT_FALSE(hill.go_Team_1->activeSelf());
}

TEST_F(BaseCapture, TheMasterAddsFiniteStepsWithinBoundsAndAnswersWhoAsks) {
  enter(true);
  BaseManagement& hill = base(98);
  Scene::runFrame();
  call(kStranger, kBaseView, "RPC_OwnerHealth_Change", {kNaN});
  EXPECT_EQ(hill.ownerHealth, 98) << "a NaN would spoil the base for good";
  // 98 + 5 = 103 is held to 100.
  call(kStranger, kBaseView, "RPC_OwnerHealth_Change", {5.f});
  EXPECT_EQ(hill.ownerHealth, 100);
  // The update goes out some time after the change, so the test waits before looking for it.
  FakeServer::awaitSend();
  EXPECT_EQ(receiverOf("RPC_OwnerHealth_Update"), Transport::kOthers);
  call(kStranger, kBaseView, "RPC_Request_OwnerHealth_Update");
  FakeServer::awaitSend();
  EXPECT_EQ(receiverOf("RPC_Active_Team"), kStranger);
  // A change is told to everyone else, but an answer goes to the one who asked.
  EXPECT_EQ(receiverOf("RPC_OwnerHealth_Update"), kStranger);
}

TEST_F(BaseCapture, HeavyHitsOnItsWorksMoveTheBaseByUpToFiveSteps) {
  // The pairs fit one step for each full thousand of damage, up to five: 900 gives none, 2500
  // gives two and 9000 stops at five. Together they move the base by 8, far from its bound of 100,
  // so no step is cut short.
  const std::pair<float, float> hits[] = {{900, 0}, {1400, 1}, {2500, 2}, {9000, 5}};
  Realtime::goOffline();
  BaseManagement& hill = base(0, ", baseID: 4");
  spawnYaml("BaseCaptureReferee:", &world);
  Object& works = spawnYaml("BaseCaptureByDamage: {baseID: 4}", &world);
  Object& otherWorks = spawnYaml("BaseCaptureByDamage: {baseID: 5}", &world);
  Scene::runFor(3.5f);
  for (const auto& [damage, steps] : hits) {
    const float before = hill.ownerHealth;
    // The second number is the side that did the damage. The hit from side -1 and the one on works
    // with another baseID must add nothing to the count.
    works.broadcast("Damage", Vec2(damage, kAllies));
    works.broadcast("Damage", Vec2(damage, -1));  // an observer's
    otherWorks.broadcast("Damage", Vec2(damage, kAllies));
    Scene::runFrame();
    EXPECT_EQ(hill.ownerHealth - before, steps) << damage;
  }
}

// Each hit on the Tractor Works' shops is worth a quarter of the base for each step, so raids
// alone leave its value on the quarters that its notices watch, whatever the bombs weigh, and a
// light bomb does not take a neutral base at one blow.
TEST_F(BaseCapture, RaidsOnTheTractorWorksTakeItThroughTheNoticesOfItsQuarters) {
  // At 25 a step, 2400 and 2400 give 50 and then 100, and 1400 and 3000 give 25 and then 100. The
  // last raid gives 50 and then five steps more, which would be 175 and is held to 100.
  const std::vector<float> raids[] = {{2400, 2400}, {1400, 3000}, {2400, 5200}};
  Realtime::goOffline();
  Global::playerSide = kAllies;
  world.setTag("FlightEnvironment");
  for (const std::vector<float>& hits : raids) {
    Object& battle = spawnYaml("{name: Battle, BaseCaptureReferee: }", &world);
    Object& shop = spawnYaml("BaseCaptureByDamage: {baseID: 2}", &battle);
    const BaseManagement& works =
        *spawnYaml(
             fmt::format("{{include: objects/bases/Base_TractorWorks, NetworkView: {{id: {}}}}}",
                         kBaseView),
             &battle)
             .get<BaseManagement>();
    Scene::runFor(3.5f);
    heard.lines.clear();
    for (const float damage : hits) {
      // This looks at the value before each hit, so on the second round it shows what the first
      // blow left.
      EXPECT_LT(works.ownerHealth, 100) << "one blow of " << damage << " took it";
      shop.broadcast("Damage", Vec2(damage, kAllies));
      Scene::runFrame();
    }
    EXPECT_EQ(works.ownerHealth, 100);
    // Comparing the start alone leaves room for lines that follow the capture.
    EXPECT_TRUE(heard.all().starts_with(
        "We're about to take control of Tractor Works | We have secured Tractor Works"))
        << heard.all();
    // The referee, the shop and the base all hang below this object and go with it, which frees
    // the view id for the next raid.
    battle.destroy();
    Scene::runFrame();
  }
}

TEST_F(BaseCapture, APilotInTheZoneTakesItAtTheCaptureSpeedButAWreckDoesNot) {
  Realtime::goOffline();
  Global::playerSide = kAxis;
  BaseManagement& hill = base(0, "", "\n      BoxCollider: {size: [200, 200, 200], trigger: true}");
  Object& pilot = spawnYaml(R"(
    {name: Fighter, tag: Player, position: [0, 20, 0], Body: {kinematic: true}, SphereCollider: {radius: 3}})");
  Scene::runFor(5.5f);
  // An axis pilot pulls the value down, by about one a second.
  EXPECT_NEAR(hill.ownerHealth, -5, 1);
  // The new name is all that changes, so the name is what marks a wreck; the craft stays in the
  // zone.
  pilot.setName("Fighter (downed)");
  const float held = hill.ownerHealth;
  Scene::runFor(3);
  EXPECT_EQ(hill.ownerHealth, held);
}

TEST_F(BaseCapture, AnEnemyVehicleInTheZoneIsHeardOfAndAFriendlyOneIsNot) {
  const std::pair<int, const char*> visitors[] = {
      // The base's tag carries its share of control.
      {layers::kAxisUnits, "We are under attack at Mamayev Kurgan (0%)"},
      {layers::kAlliedUnits, ""},
  };
  Realtime::goOffline();
  Global::playerSide = kAllies;
  // This is the real template and not the fixture's own base, so its zone, name and tag are tested
  // as they are in play.
  Template::get("objects/bases/Base_MamayevKurgan").instantiate(&world).setActive(true);
  for (const auto& [layer, heardOf] : visitors) {
    heard.lines.clear();
    Object& visitor = spawnYaml(fmt::format(R"(
      {{position: [0, 20, 0], layer: {}, Body: {{kinematic: true}}, SphereCollider: {{radius: 3}}}})",
                                            layer));
    Scene::runFor(0.5f);
    EXPECT_EQ(heard.all(), heardOf) << layer;
    visitor.destroy();
    // The zone must be empty again before the next visitor, or the first would still count as an
    // enemy in it.
    Scene::runFrame();
  }
}

TEST_F(BaseCapture, TheSideThatHoldsEveryBaseCompletelyWins) {
  Realtime::goOffline();
  Global::playerSide = kAxis;
  base(-100);
  // -99.6 would round to -100 but must not count as complete. The second base needs a view id of
  // its own.
  BaseManagement& second = base(-99.6f, "", "", kBaseView + 1);
  spawnYaml("BaseCaptureReferee:", &world);
  Scene::runFor(7);
  EXPECT_EQ(heard.all(), "");
  second.ownerHealth = -100;
  Scene::runFor(3);
  EXPECT_EQ(heard.all(), "Victory belongs to our team!");
  Scene::runFor(4.5f);
  // The result is announced first and the game stops a few seconds later, so the two are checked
  // apart.
  EXPECT_EQ(heard.all(), "Victory belongs to our team! | GameStop");
  EXPECT_EQ(GlobalGameSession::my_victories, 1);
}

// On every map whose battle is one for bases, the master makes each base in the room from the
// template of its name, and the referee finds them all.
TEST_F(BaseCapture, EveryBattleForBasesMakesAllItsBasesWithTheirIds) {
  Realtime::goOffline();
  world.setTag("FlightEnvironment");
  int battles = 0;
  for (const std::string& map : TerrainLib::all()) {
    const std::string battle = Geography::of(map)->sheet().battle;
    const Template mission = Template::find("MainPrefabs/Missions/" + battle);
    // Maps without a mission template, or with one that has no base referee anywhere in it, are
    // battles of another kind.
    if (!mission || !mission.root().getBelow<BaseCaptureReferee>(Search::All)) continue;
    ++battles;
    Object& terrain = spawnYaml("{name: " + map + ", MissionLoader: }", &world);
    mission.instantiate(&terrain).setActive(true);
    Scene::runFor(3.5f);
    const Ref<BaseCaptureReferee> referee = terrain.getBelow<BaseCaptureReferee>();
    ASSERT_TRUE(referee) << map;
    std::vector<std::string> wanted, made;
    for (const Ref<BaseManagement> place : terrain.allBelow<BaseManagement>(Search::All)) {
      // The mission's own bases are inactive placeholders; the active ones are those that the
      // master made, and counting them would compare the result with itself.
      if (place->object().activeSelf()) continue;
      wanted.push_back(fmt::format("{} {}", place->object().name(), place->baseID));
    }
    for (const Ref<BaseManagement> base : referee->new_bases) {
      made.push_back(fmt::format("{} {}", base->object().name(), base->baseID));
    }
    // The order in which bases are made is not part of the check, so both lists are sorted.
    std::ranges::sort(wanted);
    std::ranges::sort(made);
    EXPECT_EQ(join(made, ", "), join(wanted, ", ")) << battle << " on " << map;
    EXPECT_EQ(wanted.size(), 2u) << battle;
    terrain.destroy();
    Scene::runFrame();
  }
  // Without this count the test would pass even if the loop had skipped every map.
  EXPECT_EQ(battles, 4);
}

// Sub-missions

class SubMissions : public InARoom {
 protected:
  // The remote calls arrive at one object and the templates hang below another. The order of
  // subMissionPrefabs sets the numbers that the calls use: Hold is 0 and Strike is 1.
  Object& loader(const std::string& templates) {
    spawnYaml(fmt::format("{{name: Calls, NetworkView: {{id: {}}}, SubMissionManagerNET: }}",
                          kObjectivesView),
              &world);
    return spawnYaml(fmt::format(R"(
      name: Objectives
      SubMissionLoader: {{subMissionPrefabs: [Hold, Strike]}}
      children: {})",
                                 templates),
                     &world);
  }

  // Hold needs no targets and goes to side 2 when its minute is up. Strike needs all its targets,
  // here the single Gun found under Targets, and goes to side 1.
  static constexpr const char* kTwo = R"([
        {name: Hold, SubMissionManager: {victoryPercent: 0, victorySide: 2, mission_time_lapse_minute: 1,
                                         missionDescs_side_1: [Take it], missionDescs_side_2: [Hold it]}},
        {name: Strike, SubMissionManager: {victoryPercent: 100, victorySide: 1, mission_time_lapse_minute: 1,
                                           tAutoFillTargetsParent: Strike/Targets,
                                           missionDescs_side_1: [Strike it]},
         children: [{name: Targets, children: [{name: Gun, SimDamagablePart: }]}]}])";

  Ref<SubMissionManager> running() const { return Scene::first<SubMissionManager>(); }
};

TEST_F(SubMissions, TheFirstPickOfARunIsNeverTheFirstObjective) {
  Realtime::goOffline();
  loader(kTwo);
  Scene::runFor(5.5f);
  ASSERT_TRUE(running());
  EXPECT_EQ(running()->object().name(), "Strike");
}

TEST_F(SubMissions, AHoldOutEndsAtTheTimeLimitForItsSideAndTheNextPickFollows) {
  Realtime::goOffline();
  Global::playerSide = kAxis;
  GlobalGameSession::my_score = 3;
  // With Strike noted as the last one loaded, the pick wraps round to Hold, and Strike follows
  // after that.
  SubMissionLoader::lastMissionLoaded = 1;
  loader(kTwo);
  Scene::runFor(21.5f);
  ASSERT_TRUE(running());
  EXPECT_EQ(running()->object().name(), "Hold");
  EXPECT_EQ(heard.all(), "Hold it");
  EXPECT_EQ(MapPanelController::strMissionTimelapse, "Mission Time Lapse - 01:00");
  Scene::runFor(1);
  // The clock still showed the full minute a second ago, so the count starts well after the
  // objective is loaded.
  EXPECT_EQ(MapPanelController::strMissionTimelapse, "Mission Time Lapse - 00:59");
  Scene::runFor(14);
  // A hold-out has no share of targets to reach: it shows the share of time held.
  EXPECT_NEAR(running()->currentPercentDisplay, running()->i_timer / 60.f * 100, 4);
  // A share worked out by dividing by this objective's victoryPercent of 0 would not be finite.
  EXPECT_TRUE(std::isfinite(running()->currentPercentDisplay));
  heard.lines.clear();
  Scene::runFor(50);
  EXPECT_EQ(heard.all(),
            SubMissionManager::mission_accomplished + " | Objective Completion Bonus: +300 XP");
  EXPECT_EQ(GlobalGameSession::my_completion_bonus, 300);
  Scene::runFor(50);
  ASSERT_TRUE(running());
  EXPECT_EQ(running()->object().name(), "Strike");
}

TEST_F(SubMissions, KillsAfterTheTimeLimitGiveNoSecondResult) {
  Realtime::goOffline();
  Global::playerSide = kAllies;
  loader(kTwo);
  Scene::runFor(5.5f);
  ASSERT_EQ(running()->object().name(), "Strike");
  Scene::runFor(76.5f);
  EXPECT_EQ(heard.all(), "Strike it | " + SubMissionManager::mission_ended);
  // The Gun is the only target, so its loss now fulfils the objective in full, but the time limit
  // has already settled it.
  running()->targetsToDestroy[0]->get<SimDamagablePart>()->health_percent = 0;
  Scene::runFor(30);
  EXPECT_EQ(heard.all(), "Strike it | " + SubMissionManager::mission_ended);
}

TEST_F(SubMissions, OnlyTheMasterPicksAndItAnswersWhoeverAsks) {
  enter(false);
  Object& objectives = loader(kTwo);
  Scene::runFrame();
  EXPECT_EQ(receiverOf("RPC_RequestMasterSync"), kMaster);
  call(kStranger, kObjectivesView, "RPC_LoadSubMission", {0});
  // There are just two objectives, so 7 is out of range and is ignored even though the master sent
  // it.
  call(kMaster, kObjectivesView, "RPC_LoadSubMission", {7});
  EXPECT_FALSE(running());
  call(kMaster, kObjectivesView, "RPC_LoadSubMission", {1});
  ASSERT_TRUE(running());
  // The stranger's time must leave the timer at 0, while the master's 15 is taken as it stands.
  call(kStranger, kObjectivesView, "RPC_SetTimelapse", {1500});
  EXPECT_EQ(running()->i_timer, 0);
  call(kMaster, kObjectivesView, "RPC_SetTimelapse", {15});
  EXPECT_EQ(running()->i_timer, 15);
  (void)objectives;
}

TEST_F(SubMissions, TheMastersReplyGoesToTheRealSender) {
  enter(true);
  loader(kTwo);
  Scene::runFor(5.5f);
  ASSERT_TRUE(running());
  // The call names the master itself as the one who asks.
  call(kStranger, kObjectivesView, "RPC_RequestMasterSync", {Value(Realtime::localPlayer())});
  // The reply follows the sender that the room reports and not the player named in the arguments,
  // which here would send it back to the master.
  EXPECT_EQ(receiverOf("RPC_LoadSubMission"), kStranger);
}

}  // namespace
}  // namespace skyrend
