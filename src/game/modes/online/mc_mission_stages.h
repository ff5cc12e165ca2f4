#pragma once

#include "engine/core.h"
#include "engine/physics/listeners.h"
#include "game/core/kinds.h"
#include "game/core/profile/aircraft_lock_unlock.h"

namespace skyrend {

class Player;

/// The chain of stages of a co-op mission. The host starts at the first; a device that starts the
/// mission later begins at the stage that the room names.
class MC_MissionController final : public Component {
 public:
  std::vector<Ref<Object>> Stages;
  int currentStageIndex = 0;

  void LaunchNextStage();
  void SetRoomStage();

 private:
  void onCreate() override;
  void onStart() override;
  void SlowStart();
  void enterStage(int index);
};

/// On a stage: shows its objective lines, then starts its workers.
class MC_MissionStageController final : public Component {
 public:
  int mySide = 1;  ///< whose players play this stage
  std::vector<std::string> stage_desc;

  Routine StartStage();

 private:
  void _StartStageWorker();
};

/// The opening stage: pauses the host behind the waiting panel, opens the room to a few joiners and
/// tells the lobby what they will fly, then resumes once enough have come.
class MC_MissionStageOpenRoomToJoin final : public Component {
 public:
  int room_max_player_count = 4;
  int min_new_join_player_allow = 1;  ///< joiners awaited before play resumes
  int max_new_join_player_allow = 1;  ///< joiners after which the room closes at once
  std::string room_text_desc;
  std::string map_desc;
  StoreAircraft joiner_equipment;
  AircraftType joiner_type = AircraftType::land_fighter;
  int joiner_team_id = 1;
  int joiner_engine_upgrade = 0;
  int joiner_loadout_id = 0;
  int joiner_misc_upgrade = 0;    ///< advertised only
  bool ignore_next_stage = true;  ///< closing the room then launches nothing
  int newJoinPlayerCount = 0;     ///< joined minus left since the stage began

  void SetStage_0();
  void StartStageWorker();
  void OpenRoom();
  void CloseRoom();
  void PhotonPlayerConnected(Ref<Player> player);
  void OnPlayerLeft(Ref<Player> player);

 private:
  void onDisable() override;
  void SlowUpdate();
  void SlowCloseRoom();
  void KeepUnPause100Times();

  bool isStage_0 = false;
  int unPauseCounter = 0;
};

/// Launches the next stage when the local player's vehicle reaches it.
class MC_MissionStageWaypoint final : public Component, public TriggerListener {
 public:
  int mySide = 1;

 private:
  void onTriggerEnter(Collider& other) override;
};

/// Launches the next stage once the battle score reaches a mark.
class MC_MissionStageScoreAchieve final : public Component {
 public:
  int minimum_score = 1;
  int mySide = 1;

  void StartStageWorker();

 private:
  void onDisable() override { cancel("CheckScore"); }
  void CheckScore();
};

}  // namespace skyrend
