#pragma once

#include "engine/core.h"

namespace skyrend {

class NetworkView;
class Player;

/// Plays a map's short objectives one after the other: the master client picks each at random and
/// paces the clocks; every player loads the same one and judges it for himself.
class SubMissionLoader final : public Component {
 public:
  /// The last pick on this device, for the whole run.
  static inline int lastMissionLoaded = 0;

  std::vector<Ref<Object>> subMissionPrefabs;  ///< made inactive at once
  Ref<Object> supportElementPrefab;            ///< optional, added to every sub-mission
  Ref<Object> currentMission;
  int currentMissionID = 0;
  float initialDelay = 0;  ///< s, on top of the first cycle's 5 s
  bool disableMarker = false;
  int activate_when_AI_counter_equal_or_more_than = 0;

  void InitiateNewMission();
  void RPC_LoadSubMission(int i);
  void RPC_RequestMasterSync(Ref<Player> sender);
  void RPC_RequestTimelapseSync();
  void RequestTimelapseSync();

 private:
  void onCreate() override;
  void onStart() override;
  void SlowUpdate();

  Ref<NetworkView> view() const;
};

/// The network partner of the loader: it takes the calls of the sub-missions and hands them on.
class SubMissionManagerNET final : public Component {
 public:
  void RPC_RequestMasterSync(Ref<Player> requester);
  void RPC_LoadSubMission(int i);
  void RPC_RequestTimelapseSync();
  void RPC_SetTimelapse(int seconds);

 private:
  Ref<SubMissionLoader> loader();

  Ref<SubMissionLoader> loader_;
};

}  // namespace skyrend
