/*
 * Composes the text that decides which clients share a lobby, from globals that must be set
 * beforehand; the overload without arguments passes in the chosen map and difficulty.
 */
#include "game/core/global.h"

#include "engine/core.h"
#include "game/core/settings/global_network.h"

namespace skyrend {

STATICS(Global, gameTitle, gameMode, gameVersion, gameBundleVersionCode, gameDifficultySelector,
        onlineMode, playOnlineMode, PlayerAircraftName, PlayerAircraftType, PlayerAircraftTierLevel,
        TerrainPrefabName, SelectedMissionPrefabName, TakeoffLocation, PreviousSceneName,
        loadoutConfigID, playerSide, bulletVelocity, maxHeatSeekLockAngle,
        SemiActiveRadarMissileMalRatio, radarTerrainInterferenceDist, spawnGraceDamageTime);
STATICS(GlobalDayNight, timeOfDay, timeOfDay_hour, timeOfDay_min);
STATICS(GlobalDifficulty, fuelConsumptionScale, fuelLoad, timeScale, startHour, startMin);
STATICS(GlobalDist, gameDist, platDist, FaceBookPageURL, FaceBookAppURL, WebsiteURL,
        CustomerSupportURL, AppStore_URL, AppStore_FULL_URL);

std::string Global::shortGameVersion() { return firstCharacters(gameVersion, 3); }

std::string Global::composeGameVersion() {
  return composeGameVersion(TerrainPrefabName, gameDifficultySelector);
}

std::string Global::composeGameVersion(std::string_view map, std::string_view difficulty) {
  // The network code is put in lower case, so two spellings that differ only in case still meet.
  std::string common = fmt::format("{}_{}_{}_{}", enumName(gameTitle), shortGameVersion(),
                                   toLower(GlobalNetwork::NetworkCode), enumName(onlineMode));
  // Arcade players meet whatever map they chose, and co-op players whatever difficulty too.
  if (difficulty == "Easy") return common + "_Easy";
  // Easy has already returned, so only the other co-op difficulties share this bare text.
  if (onlineMode == OnlineMode::Campaign) return common;
  // With network code "Ab", Survival, map "M" and Hard, version 3.3.0 gives
  // "Skyrend_3.3_ab_Survival_M_Hard".
  return fmt::format("{}_{}_{}", common, map, difficulty);
}

}  // namespace skyrend
