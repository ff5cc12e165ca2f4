/*
 * Mirrors the player's id between the static and one preferences key, so that a later run can load
 * what an earlier one saved.
 */
#include "game/core/profile/platform_player.h"

#include "engine/device/preferences.h"

namespace skyrend {
namespace {

constexpr const char* kPlayerIdKey = "GCPlayerID";

}  // namespace

void PlatformPlayer::SavePlayerID(const std::string& id) {
  playerID = id;
  Preferences::setString(kPlayerIdKey, id);
}

std::string PlatformPlayer::LoadPlayerID() {
  playerID = Preferences::getString(kPlayerIdKey);
  return playerID;
}

}  // namespace skyrend
