#include "engine/device/preferences.h"
#include "engine/ui/text.h"
#include "game/cockpit/hud/navi_text.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/settings/global_network.h"
#include "game/modes/online/coop_lobby.h"
#include "game/modes/online/create_mission_panel_controller.h"
#include "game/modes/online/dyn_mission_controller.h"
#include "game/modes/online/dyn_mission_manager_network.h"
#include "game/modes/online/mc_mission_info.h"
#include "game/modes/online/mc_mission_stages.h"
#include "game/modes/online/panel_wait_for_player_controller.h"
#include "game/modes/referee_manager.h"
#include "game/net/session/game_manager_net_survival.h"
#include "game/online/squadrons/game_invitations.h"
#include "services/realtime/realtime.h"
#include "support/fake_server.h"
#include "support/test.h"

namespace skyrend {

/// Stands in for the message line and the in-match event hub.
class MissionLines final : public Component {
 public:
  std::vector<std::string> lines;
  int unPauses = 0;
  std::string all() const { return join(lines, " | "); }

 private:
  void showText(const std::string& line) { lines.push_back(line); }
  void showTexts(const std::vector<std::string>& series) { lines.push_back(join(series, " / ")); }
  void UnPauseGame() { ++unPauses; }
};

COMPONENT(MissionLines, MESSAGES(showText, showTexts, UnPauseGame));

namespace {

constexpr int kMe = 2, kMaster = 1, kStranger = 3;
constexpr int kFlightView = 1;

class OnlineMission : public testing::Test {
 protected:
  void enter(bool asMaster) {
    server.clientActor = asMaster ? kMaster : kMe;
    Realtime::connect("eu", "1");
    Scene::runFor(0.1f);
    Realtime::createRoom({.name = "host~1~5_7", .maxPlayers = 4});
    if (!asMaster) server.addPeer(kMaster);
    Scene::runFor(0.1f);
  }

  void call(int sender, const std::string& name, const Values& args = {}) {
    server.deliverCall(sender, kFlightView, name, args);
    Scene::runFrame();
  }

  int receiverOf(std::string_view name) const {
    for (std::size_t i = server.sent.size(); i-- > 0;) {
      if (server.sent[i][2] == Value(name)) return server.sentTo[i];
    }
    return -1;
  }

  FakeServer& server = FakeServer::install();
  Object& flight = spawnYaml(R"(
    name: FlightEnvironment
    tag: FlightEnvironment
    NetworkView: {id: 1}
    MissionLines:
    Dyn_MissionPhotonView:)");
  MissionLines& lines = *flight.get<MissionLines>();
};

// Dynamic missions

RESOURCES(dynamicMissions) {
  for (const char* name : {"A", "B"}) {
    Template::define(fmt::format("tests/dynamic/{}", name), [](Object& root) {
      root.setTag("LoadedMission");
      root.add<Dyn_MissionController>().missionObjective = {"Strike", "Guard"};
    });
  }
}

class DynamicMissions : public OnlineMission {
 protected:
  Dyn_MissionManagerNetwork& manager(
      const std::string& templates = "[tests/dynamic/A, tests/dynamic/B]") {
    return *spawnYaml(
                "{name: Rotation, Dyn_MissionManagerNetwork: {MissionPrefabs: " + templates + "}}",
                &flight)
                .get<Dyn_MissionManagerNetwork>();
  }

  int loaded() const { return static_cast<int>(Scene::allTagged("LoadedMission").size()); }
};

TEST_F(DynamicMissions, AMissionCountsDownLoadsAndEndsForTheSideThatKeepsItsTargets) {
  Realtime::goOffline();
  manager();
  Scene::runFrame();
  flight.broadcast("PhotonNetworkJoinedRoom");
  Scene::runFor(11.5f);
  EXPECT_EQ(lines.all(), "New mission will start in 5 seconds.");
  Scene::runFor(3);
  EXPECT_EQ(loaded(), 0);
  Scene::runFor(1);
  EXPECT_EQ(loaded(), 1);
  EXPECT_TRUE(contains(lines.all(), "in 1 seconds."));
  lines.lines.clear();
  Scene::runFor(61);
  // With no primary targets on either side, side 2 wins; the mission is side 1's.
  EXPECT_EQ(lines.all(),
            "Strike / Guard | Main Objective Failed! / Return to base. | "
            "Main Objective Failed! / Return to base.");
  EXPECT_EQ(loaded(), 0);
  lines.lines.clear();
  Scene::runFor(15);
  EXPECT_EQ(lines.all(), "New mission will start in 5 seconds.") << "the master starts another";
}

TEST_F(DynamicMissions, WithOneMissionTheCountIsZeroAndItLoadsAtOnce) {
  Realtime::goOffline();
  manager("[tests/dynamic/A]");
  Scene::runFrame();
  flight.broadcast("PhotonNetworkJoinedRoom");
  Scene::runFor(11.1f);
  EXPECT_EQ(lines.all(), "New mission will start in 0 seconds.");
  EXPECT_EQ(loaded(), 1);
}

TEST_F(DynamicMissions, EachSpawnOfTheMastersPilotStartsTheMissionAgain) {
  Realtime::goOffline();
  Dyn_MissionManagerNetwork& rotation = manager();
  Scene::runFrame();
  flight.broadcast("PhotonNetworkJoinedRoom");
  Scene::runFor(15.5f);
  const Ref<Object> first = rotation.currentMission;
  ASSERT_TRUE(first);
  const int index = rotation.missionIndex;
  flight.broadcast("PhotonNetworkJoinedRoom");  // a respawn
  Scene::runFor(15.5f);
  EXPECT_FALSE(first) << "the running mission stayed";
  ASSERT_TRUE(rotation.currentMission);
  EXPECT_EQ(rotation.missionIndex, index);
  EXPECT_EQ(loaded(), 1);
}

TEST_F(DynamicMissions, APlayerObeysTheMasterAloneAndOnlyWithinTheList) {
  enter(false);
  server.addPeer(kStranger);
  manager();
  Scene::runFrame();
  call(kStranger, "RPC_CountDown", {3});
  call(kStranger, "RPC_LoadMission", {0});
  call(kMaster, "RPC_LoadMission", {2});
  call(kMaster, "RPC_LoadMission", {-1});
  EXPECT_EQ(lines.all(), "");
  EXPECT_EQ(loaded(), 0);
  call(kMaster, "RPC_CountDown", {3});
  call(kMaster, "RPC_LoadMission", {1});
  EXPECT_EQ(lines.all(), "New mission will start in 3 seconds.");
  EXPECT_EQ(loaded(), 1);
}

TEST_F(DynamicMissions, ALatePlayerAsksAndTheMasterAnswersWhoeverAsked) {
  enter(true);
  server.addPeer(kStranger);
  manager();
  Scene::runFrame();
  call(kStranger, "RPC_RequestLoadMission", {Value(Realtime::localPlayer())});
  FakeServer::awaitSend();
  EXPECT_EQ(receiverOf("RPC_LoadMission"), kStranger);
}

// After the master's spawn the team battle's referee gives its objective in the moment of the
// last count, and the message line has room for one text at a time.
TEST_F(DynamicMissions, TheMastersOwnCountDownIsReadToTheLastBesideTheRefereesObjective) {
  enter(true);
  const NaviText& line = flight.add<NaviText>();
  spawnYaml("{NetworkView: {id: 5}, RefereeManager: }", &flight);
  manager();
  Scene::runFrame();
  // As the room logic tells of a spawn.
  flight.broadcast("StartRefereeManager");
  flight.broadcast("PhotonNetworkJoinedRoom");
  std::vector<std::string> read;
  for (int frame = 0; frame < 25 * Clock::kFramesPerSecond; ++frame) {
    Scene::runFrame();
    if (line.isDisplaying && (read.empty() || read.back() != line.textToDisplay)) {
      read.push_back(line.textToDisplay);
    }
  }
  const std::string all = join(read, " | ");
  for (const int second : {5, 4, 3, 2, 1}) {
    EXPECT_TRUE(contains(all, fmt::format("New mission will start in {} seconds.", second))) << all;
  }
  EXPECT_TRUE(contains(all, "Inflict maximum damage on the enemy force.")) << all;
  EXPECT_TRUE(contains(all, "Strike | Guard")) << all;
}

class StaticSync : public OnlineMission {
 protected:
  Dyn_MissionStaticSyncNetwork& group() {
    return *spawnYaml(R"(
      name: Depot
      Dyn_MissionStaticSyncNetwork:
      children: [{name: Store}, {name: Fuel}, {name: Yard, children: [{name: Crane}]}])",
                      &flight)
                .get<Dyn_MissionStaticSyncNetwork>();
  }
};

TEST_F(StaticSync, APathRemovesTheNamedChildOfItsOwnGroupOnly) {
  Realtime::goOffline();
  Dyn_MissionStaticSyncNetwork& depot = group();
  Scene::runFrame();
  for (const char* path : {"Other/Store", "Depot", "Depot/Nothing", "Depot/Crane", "Depot/Fuel"}) {
    depot.DestroyMyObject(path, false);
  }
  Scene::runFrame();
  EXPECT_EQ(depot.history, std::vector<std::string>{"Fuel"});
  EXPECT_FALSE(depot.object().findChild("Fuel"));
  EXPECT_TRUE(depot.object().findChild("Store"));
  EXPECT_TRUE(depot.object().findChild("Yard/Crane"));
}

TEST_F(StaticSync, TheMasterReplaysWhatIsGoneAndOnlyItsReplayIsTaken) {
  enter(true);
  server.addPeer(kStranger);
  Dyn_MissionStaticSyncNetwork& depot = group();
  Scene::runFrame();
  depot.SimDamageDestroyed(depot.object().findChild("Store"));
  FakeServer::awaitSend();
  EXPECT_EQ(receiverOf("RPC_SimDamagaDestroyed"), Transport::kOthers);
  server.sent.clear();
  server.sentTo.clear();
  call(kStranger, "RPC_RequestObjectStates", {Value(Realtime::localPlayer()), "Depot"});
  FakeServer::awaitSend();
  EXPECT_EQ(server.calls("RPC_SyncInitStatus"), 1);
  call(kStranger, "RPC_SyncInitStatus", {"Depot/Fuel"});
  Scene::runFrame();
  EXPECT_TRUE(depot.object().findChild("Fuel")) << "a replay comes from the master";
}

// Co-op stages

class CoopMission : public OnlineMission {
 protected:
  Object& mission() {
    spawnYaml(R"(
      name: Waiting Panel
      PanelWaitForPlayerController: {panel: Panel, txtTitle: Panel/Title, txtCountUp: Panel/Count}
      children: [{name: Panel, children: [{name: Title, Text: }, {name: Count, Text: }]}])",
              &flight);
    return spawnYaml(R"(
      name: Patrol
      MC_MissionController: {Stages: [Wait, Form Up, Intercept]}
      children:
        - name: Wait
          MC_MissionStageController: {stage_desc: [Hold on]}
          MC_MissionStageOpenRoomToJoin: {joiner_equipment: US_P35, joiner_type: land_fighter, map_desc: Midway}
        - name: Form Up
          MC_MissionStageController: {stage_desc: [Form up]}
        - name: Intercept
          MC_MissionStageController: {stage_desc: [Intercept]}
          MC_MissionStageScoreAchieve: {minimum_score: 5})",
                     &flight);
  }

  PanelWaitForPlayerController& panel() { return *Scene::first<PanelWaitForPlayerController>(); }
  bool waiting() { return panel().panel->activeSelf(); }
  Ref<Object> stage(const char* name) {
    return Scene::find("FlightEnvironment/Patrol/" + std::string(name), Search::All);
  }
};

TEST_F(CoopMission, TheHostWaitsPausedForAJoinerThenResumesClosesAndMovesOn) {
  enter(true);
  Global::playerSide = 1;
  GlobalGamePlayInterface::gameDiffMode = GameDiffMode::Hard;
  GameEventCreatorScript& directory = flight.add<GameEventCreatorScript>();
  Scene::runFrame();
  mission();
  EXPECT_FALSE(directory.act) << "the public directory announced a co-op room";
  Scene::runFor(21);
  EXPECT_EQ(Clock::scale(), 0);
  EXPECT_TRUE(waiting());
  EXPECT_EQ(panel().txtTitle->text, "Waiting for more players to join");
  EXPECT_EQ(panel().txtCountUp->text, "1/2");
  EXPECT_EQ(property<std::string>(Realtime::roomProperties(), "joiner_equipment"), "US_P35");
  EXPECT_EQ(property<std::string>(Realtime::roomProperties(), "joiner_type"), "land_fighter");

  server.addPeer(kStranger);
  Scene::runFrame();
  flight.broadcast("PhotonPlayerConnected", Realtime::player(kStranger));
  EXPECT_EQ(Clock::scale(), 1);
  EXPECT_FALSE(waiting());
  EXPECT_FALSE(stage("Wait")->activeSelf());
  EXPECT_TRUE(stage("Form Up")->activeSelf());
  EXPECT_EQ(property<int>(Realtime::roomProperties(), "MC_Stage"), 1);
  Scene::runFor(3.1f);
  EXPECT_GE(lines.unPauses, 1);
}

TEST_F(CoopMission, AJoinerWaitsBehindThePanelUntilPlayResumes) {
  enter(false);
  Global::playerSide = 1;
  Realtime::setRoomProperties({{"MC_Stage", 0}, {"min_new_join_player_allow", 1}});
  mission();
  Scene::runFor(15.5f);
  EXPECT_EQ(Clock::scale(), 0);
  EXPECT_TRUE(waiting());
  Clock::setScale(1);  // the host's resume call
  Scene::runFor(0.1f);
  EXPECT_FALSE(waiting()) << "nothing else hides a joiner's panel";
}

TEST_F(CoopMission, AStageThatTheRoomDoesNotHaveIsIgnored) {
  enter(false);
  Global::playerSide = 1;
  Realtime::setRoomProperties({{"MC_Stage", 9}});
  mission();
  Scene::runFor(16);
  EXPECT_EQ(Clock::scale(), 1);
  for (const char* name : {"Wait", "Form Up", "Intercept"}) EXPECT_FALSE(stage(name)->activeSelf());
}

TEST_F(CoopMission, AScoreStageEndsAtTheFirstCheckWhenTheScoreIsThere) {
  enter(false);
  Global::playerSide = 1;
  GlobalGameSession::my_score = 7;
  Realtime::setRoomProperties({{"MC_Stage", 2}});
  MC_MissionController& chain = *mission().get<MC_MissionController>();
  Scene::runFor(15.1f + 5 + 1.1f);
  EXPECT_EQ(chain.currentStageIndex, 3);
  EXPECT_FALSE(stage("Intercept")->activeSelf());
}

// The co-op lobby and the host's panel

TEST(CoopLobby, ListsOpenRoomsThatACatalogueVehicleCanJoin) {
  FakeServer& server = FakeServer::install();
  const auto room = [](std::string name, std::string vehicle, int players) {
    Room made{.name = std::move(name), .playerCount = players, .maxPlayers = 4};
    made.properties = {{"joiner_equipment", vehicle},
                       {"map_desc", std::string("Midway")},
                       {"joiner_team_id", 1},
                       {"joiner_type", std::string("land_fighter")}};
    return made;
  };
  server.rooms = {room("Ace~2~10_5", "US_P35", 1), room("Bad~1~10_6", "../../etc", 1),
                  room("Full~1~10_7", "US_P35", 4)};
  Object& lobby = spawnYaml(R"(
    MissionPanelController: {roomListPanel: Rows, roomItem: Rows/Row}
    children:
      - name: Rows
        children: [{name: Row, active: false, MC_RoomItemPanelController: {txtAuth: Host}, children: [{name: Host, Text: }]}])");
  Scene::runFor(0.5f);
  const auto& rows = lobby.get<MissionPanelController>()->roomList;
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->txtAuth->text, "Ace");
  EXPECT_EQ(rows[0]->gameDiff, 2);
  EXPECT_EQ(rows[0]->playerPrefabName, AircraftLockUnlock::GetPlayerPrefabName("US_P35"));
}

TEST(CoopLobby, AJoinerFliesWithTheHostsRulesAtMidnight) {
  GlobalGamePlayInterface::ApplyEasyMode();
  Object& row =
      spawnYaml("MC_RoomItemPanelController: {itemCode: US_P35, playerSide: 1, gameDiff: 1}");
  MC_RoomItemPanelController& item = *row.get<MC_RoomItemPanelController>();
  item.myRoom.name = "Ace~1~10_5";
  item.btnJoin();
  EXPECT_EQ(GlobalGamePlayInterface::gameDiffMode, GameDiffMode::Hard);
  EXPECT_FALSE(GlobalNetwork::isUnlimitedCannon) << "the last battle's Arcade rules stayed";
  EXPECT_EQ(Global::gameDifficultySelector, "Hard");
  EXPECT_EQ(Global::onlineMode, OnlineMode::Campaign);
  EXPECT_EQ(Global::SelectedMissionPrefabName, "MasterMission");
  EXPECT_EQ(GameManagerNETSurvival::join_room_name, "Ace~1~10_5");
  EXPECT_EQ(GlobalDifficulty::startHour, 0);
  EXPECT_TRUE(GlobalGameSession::returnToCoopScene);
}

class HostPanel : public testing::Test {
 protected:
  CreateMissionPanelController& panel(const std::string& missions) {
    spawnYaml("{name: Missions, children: " + missions + "}");
    Object& made = spawnYaml("CreateMissionPanelController:");
    made.setActive(true);
    return *made.get<CreateMissionPanelController>();
  }
};

TEST_F(HostPanel, TheRememberedMissionIsTheLastOfItsNameAndFliesAtItsOwnHour) {
  Preferences::setString(CreateMissionPanelController::kSaveKey, "Patrol");
  CreateMissionPanelController& host = panel(R"([
    {name: One, MC_MissionInfo: {name: Patrol, mission_name: First, main_player_equipment: US_P35, map: Terrain_Midway}},
    {name: Two, MC_MissionInfo: {name: Patrol, mission_name: Second, main_player_equipment: US_P35, map: Terrain_Midway,
                                 start_hour: 18, start_min: 30}}])");
  ASSERT_TRUE(host.currentMissionInfo);
  EXPECT_EQ(host.currentMissionInfo->mission_name, "Second");
  host.StartMission();
  EXPECT_EQ(Global::SelectedMissionPrefabName, "Second");
  EXPECT_EQ(Global::TerrainPrefabName, "Terrain_Midway");
  EXPECT_EQ(GlobalGamePlayInterface::gameDiffMode, GameDiffMode::Hard);
  EXPECT_EQ(GlobalDifficulty::startHour, 18);
  EXPECT_EQ(GlobalDifficulty::startMin, 30);
  EXPECT_TRUE(GlobalGameSession::returnToCoopScene);
}

TEST_F(HostPanel, WithNoMissionThereIsNothingToFly) {
  CreateMissionPanelController& host = panel("[]");
  EXPECT_FALSE(host.currentMissionInfo);
  host.StartMission();
  Scene::runFor(1);
  EXPECT_EQ(Global::onlineMode, OnlineMode::Survival);
}

}  // namespace
}  // namespace skyrend
