#include "game/online/game_center_controller.h"

#include "engine/device/preferences.h"

namespace skyrend {
namespace {

constexpr const char* kPlayerIdKey = "GCPlayerID";

}  // namespace

void GameCenterController::SavePlayerID(const std::string& id) {
  playerID = id;
  Preferences::setString(kPlayerIdKey, id);
}

std::string GameCenterController::LoadPlayerID() {
  playerID = Preferences::getString(kPlayerIdKey);
  return playerID;
}

}  // namespace skyrend
