/*
 * Counts players by connecting with the version of one querier after another. QueryStats checks
 * that the map is available, _QueryStats waits for busyFlag and drops the old connection,
 * DelayConnect connects, and SlowUpdate polls and then hands over through ProceedNextStats. Most
 * of these steps reach each other by message name, so the strings and the MESSAGES list must
 * agree. busyFlag is static and shared by the queriers, held from the end of the wait to the last
 * poll. The sum and text components only read what the queriers have stored.
 */
#include "game/net/session/network_stats.h"

#include "engine/ui/text.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/net/session/game_manager.h"
#include "game/net/session/global_game_play_region_controller.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

constexpr float kPollPeriod = 0.5f;     // s
constexpr int kPolls = 3;               // a connection
constexpr float kQueueCheck = 0.1f;     // s
constexpr float kMapsCheck = 1;         // s
constexpr float kLeaveWait = 0.2f;      // s
constexpr float kConnectDelay = 0.25f;  // s
constexpr float kMostStagger = 0.5f;    // s
constexpr const char* kUpdating = "Updating...";

std::string countText(int count) { return fmt::format("({} playing)", count); }

GameDiffMode chosenDifficulty(GameDiffMode mode) {
  return mode == GameDiffMode::None ? GlobalGamePlayInterface::gameDiffMode : mode;
}

}  // namespace

COMPONENT(NetworkStats,
          FIELDS(terrainID, gameMode, txtText, nextNetworkStats, connectionVersion, playerCount,
                 playerCountStr, isSUm, isMainQuerier, skip_to_next_stats, count),
          MESSAGES(QueryStats, _QueryStats, DelayConnect, SlowUpdate, ProceedNextStats,
                   SkipPlayerStats, StopAllNetWorkStatsQuery, NetworkStatsRequery));
STATICS(NetworkStats, busyFlag);

std::string NetworkStats::composeVersion() const {
  return Global::composeGameVersion(enumName(terrainID), enumName(chosenDifficulty(gameMode)));
}

void NetworkStats::show(const std::string& text) {
  if (txtText) txtText->text = text;
}

void NetworkStats::onEnable() { NetworkStatsRequery(); }

void NetworkStats::NetworkStatsRequery() {
  show(kUpdating);
  if (isMainQuerier) broadcast("QueryStats", 0.f);
}

Routine NetworkStats::QueryStats(float delay) {
  if (!skip_to_next_stats) {
    while (GlobalGamePlayInterface::compatibleTerrains.empty()) co_await seconds(kMapsCheck);
    const auto& maps = GlobalGamePlayInterface::compatibleTerrains;
    if (terrainID == TerrainID::None ||
        std::ranges::find(maps, enumName(terrainID)) != maps.end()) {
      broadcast("_QueryStats", delay);
      co_return;
    }
  }
  // A map that is not available, or a querier told to skip, blanks its text and passes the turn
  // on, so the chain does not stop here.
  show("");
  callAfter("ProceedNextStats", kQueueCheck);
}

Routine NetworkStats::_QueryStats(float delay) {
  co_await seconds(delay);
  // A summing place passes on without taking busyFlag or connecting.
  if (isSUm) {
    ProceedNextStats();
    co_return;
  }
  connectionVersion = composeVersion();
  while (busyFlag) co_await seconds(kQueueCheck);
  // Nothing suspends between seeing the flag clear and setting it, so two waiting queriers cannot
  // both take it.
  busyFlag = true;
  // Leaving may take a while: the loop asks again every 0.2 s until the old connection is gone.
  while (Realtime::connected() && !Realtime::offline()) {
    Realtime::disconnect();
    co_await seconds(kLeaveWait);
  }
  broadcast("DelayConnect", kConnectDelay);
}

Routine NetworkStats::DelayConnect(float delay) {
  logInfo("counting the players of {}", connectionVersion);
  co_await seconds(delay);
  Realtime::settings().autoJoinLobby = true;
  Realtime::settings().userId = GameManager::newUserId();
  Realtime::connect(GlobalGamePlayRegionController::selected_region_code, connectionVersion);
  count = 0;
  repeat("SlowUpdate", 0, kPollPeriod);
}

void NetworkStats::SlowUpdate() {
  // Ticks before the connection stands, or on a connection of another version, neither show a
  // count nor use up a poll.
  if (!Realtime::connected() || Realtime::offline() ||
      Realtime::gameVersion() != connectionVersion) {
    return;
  }
  if (skip_to_next_stats) {
    show("");
  } else {
    playerCount = Realtime::counts().playersInRooms;
    playerCountStr = countText(playerCount);
    show(playerCountStr);
  }
  // With three polls 0.5 s apart, the third falls about 1 s after the first; the next querier is
  // called 0.5 s later.
  if (++count < kPolls) return;
  count = 0;
  Realtime::disconnect();
  callAfter("ProceedNextStats", kPollPeriod);
  cancel("SlowUpdate");
  busyFlag = false;
}

void NetworkStats::ProceedNextStats() {
  if (nextNetworkStats) nextNetworkStats->broadcast("QueryStats", randomRange(0.f, kMostStagger));
}

void NetworkStats::onDisable() {
  busyFlag = false;
  skip_to_next_stats = false;
}

void NetworkStats::onDestroy() {
  // A connection made with another version is not this querier's and is left alone.
  if (Realtime::gameVersion() == connectionVersion) Realtime::disconnect();
}

void NetworkStats::StopAllNetWorkStatsQuery() {
  cancel("ProceedNextStats");
  cancel("SlowUpdate");
  Realtime::disconnect();
}

COMPONENT(NetworkStatsSUM, FIELDS(networkStats, txtSUM, txtSUM_Easy, txtSUM_Hard, txtSUM_Realistic),
          MESSAGES(QueryStats, NetworkStatsRequery));

void NetworkStatsSUM::QueryStats() {
  int sum = 0;
  // An empty slot adds 0: counts of 3 and 5 with an empty slot between them give "(8 playing)".
  for (const Ref<NetworkStats> querier : networkStats) sum += querier ? querier->playerCount : 0;
  const std::string text = countText(sum);
  if (txtSUM) txtSUM->text = text;
  const std::array texts{txtSUM_Easy, txtSUM_Hard, txtSUM_Realistic};
  const auto mode = static_cast<std::size_t>(GlobalGamePlayInterface::gameDiffMode);
  // A mode outside 0 to 2 has no label here; a negative one would become a huge index and fail the
  // same test.
  if (mode < texts.size() && texts[mode]) texts[mode]->text = text;
}

void NetworkStatsSUM::NetworkStatsRequery() {
  if (txtSUM) txtSUM->text = kUpdating;
}

COMPONENT(NetworkStatsTEXT,
          FIELDS(EasyNetworkStats, HardNetworkStats, RealisticNetworkStats, txtText));
COMPONENT(NetStats);

void NetworkStatsTEXT::onEnable() {
  const std::array queriers{EasyNetworkStats, HardNetworkStats, RealisticNetworkStats};
  const auto mode = static_cast<std::size_t>(GlobalGamePlayInterface::gameDiffMode);
  if (txtText && mode < queriers.size() && queriers[mode]) {
    // Copied once on enabling, so later polls do not change the text until the next time.
    txtText->text = queriers[mode]->playerCountStr;
  }
}

}  // namespace skyrend
