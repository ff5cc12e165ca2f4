#pragma once

#include "engine/core.h"
#include "game/core/kinds.h"
#include "game/world/terrain/terrain_lib.h"

namespace skyrend {

class Text;

/// Shows how many players are in the battles of one map and difficulty, as "(N playing)". The
/// server counts only the players of the version that a client connected with, so queriers form
/// a chain that takes the one connection in turn: connect, poll three times, pass on.
class NetworkStats final : public Component {
 public:
  static inline bool busyFlag = false;  ///< a querier holds the connection

  TerrainID terrainID = TerrainID::None;       ///< None: any map
  GameDiffMode gameMode = GameDiffMode::None;  ///< None: the difficulty chosen at the moment
  Ref<Text> txtText;
  Ref<NetworkStats> nextNetworkStats;
  std::string connectionVersion;
  int playerCount = 0;
  std::string playerCountStr;
  bool isSUm = false;  ///< a place in the chain that only passes on
  bool isMainQuerier = true;
  bool skip_to_next_stats = false;
  int count = 0;  ///< polls in the present connection

  /// The version of the battles that this querier counts.
  std::string composeVersion() const;

 private:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  Routine QueryStats(float delay);
  Routine _QueryStats(float delay);
  Routine DelayConnect(float delay);
  void SlowUpdate();
  void ProceedNextStats();
  void SkipPlayerStats() { skip_to_next_stats = true; }
  void StopAllNetWorkStatsQuery();
  void NetworkStatsRequery();

  void show(const std::string& text);
};

/// Adds up the counts of several queriers.
class NetworkStatsSUM final : public Component {
 public:
  std::vector<Ref<NetworkStats>> networkStats;
  Ref<Text> txtSUM, txtSUM_Easy, txtSUM_Hard, txtSUM_Realistic;

 private:
  void onEnable() override { NetworkStatsRequery(); }
  void QueryStats();
  void NetworkStatsRequery();
};

/// Shows the count of the querier of the difficulty chosen at the moment.
class NetworkStatsTEXT final : public Component {
 public:
  Ref<NetworkStats> EasyNetworkStats, HardNetworkStats, RealisticNetworkStats;
  Ref<Text> txtText;

 private:
  void onEnable() override;
};

/// Marks the menus' statistics object; it has no behaviour of its own.
class NetStats final : public Component {};

}  // namespace skyrend
