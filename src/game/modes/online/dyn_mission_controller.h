#pragma once

#include "engine/core.h"
#include "game/core/global.h"

namespace skyrend {

class NetworkView;
class ObjectInfo;

/// On a dynamic mission: ends it once one side has no primary target left.
class Dyn_MissionController final : public Component {
 public:
  int mySide = 1;  ///< whose mission it is: a success when that side wins
  bool enable = true;
  GameDistribution gameDist = GameDistribution::Standard;  ///< the edition the content belongs to
  std::vector<std::string> missionObjective;
  std::vector<Ref<ObjectInfo>> primaryTarget_side_1_List;
  std::vector<Ref<ObjectInfo>> primaryTarget_side_2_List;
  int side_1_primary_counter = 0;
  int side_2_primary_counter = 0;

  void MissionSuccess();
  void MissionFailed();
  void MissionConclude();

 private:
  void onCreate() override;
  void onStart() override;
  void DisplayMissionObjective();
  void SlowUpdate1();
  void SlowUpdate2();

  Ref<Object> FlightEnv;
  bool run_once = false;
};

/// On a group of a dynamic mission's static objects: destroys on every device what was destroyed
/// on one, and replays what is gone to a device that loads the mission later.
class Dyn_MissionStaticSyncNetwork final : public Component {
 public:
  std::vector<std::string> history;  ///< names of the children destroyed, in order

  void SimDamageDestroyed(Ref<Object> source);
  void static_sync_SimDamagaDestroyed(const std::string& source_path);
  void DestroyMyObject(const std::string& source_path, bool willExplode);
  void InitMission();
  void static_sync_RequestObjectStates(const std::string& source);
  void static_sync_SyncInitStatus(const std::string& source_path);

 private:
  void onStart() override;
  void findView();

  Ref<Object> t;
  Ref<NetworkView> view;
};

}  // namespace skyrend
