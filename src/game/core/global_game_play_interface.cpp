/*
 * Turns a difficulty into the rule flags that the network, input and difficulty globals hold for
 * the next battle. The three presets share one function that writes its whole set of flags on each
 * call, so none of them lingers from the preset before. The menu's selector only records a choice
 * and applies no rules.
 */
#include "game/core/global_game_play_interface.h"

#include "engine/core.h"
#include "game/core/global.h"
#include "game/core/settings/global_input.h"
#include "game/core/settings/global_network.h"

namespace skyrend {
namespace {

constexpr float kArcadeFuelLoad = 0.1f;  // it never runs out, so it only adds weight

void applyRules(GameDiffMode mode) {
  const bool arcade = mode == GameDiffMode::Easy;
  const bool realistic = mode == GameDiffMode::Realistic;
  GlobalGamePlayInterface::gameDiffMode = mode;

  GlobalNetwork::isAllowCollisions = true;
  GlobalNetwork::isNoDamage = false;
  GlobalNetwork::isUnlimitedAmmo = arcade;
  GlobalNetwork::isUnlimitedCannon = arcade;
  GlobalNetwork::isUnlimitedFuel = arcade;
  GlobalNetwork::isAllowFriendlyFires = realistic;
  GlobalNetwork::isNoHUD = realistic;
  GlobalNetwork::isNoOutsideView = realistic;
  GlobalNetwork::isNoTargetView = realistic;
  GlobalNetwork::isNoDamageIndicator = realistic;
  GlobalNetwork::isNoFuelDisplay = realistic;
  GlobalNetwork::isNoBlackOut = !realistic;
  GlobalInput::easyFlightModel = !realistic;
  // Either value is negative and so leaves the hour to the game clock.
  GlobalDifficulty::startHour = GlobalDifficulty::startMin = realistic ? -2.f : -1.f;
}

}  // namespace

STATICS(GlobalGamePlayInterface, gameDiffMode, diff_level, playerPrefabName, playerAircraftType,
        compatibleTerrains, allowToPlayInArcadeMode);

void GlobalGamePlayInterface::ApplyEasyMode() {
  applyRules(GameDiffMode::Easy);
  // The shared rules leave the fuel load alone, and this value outlives the battle until something
  // sets it again.
  GlobalDifficulty::fuelLoad = kArcadeFuelLoad;
}

void GlobalGamePlayInterface::ApplyHardMode() { applyRules(GameDiffMode::Hard); }

void GlobalGamePlayInterface::ApplyRealisticMode() { applyRules(GameDiffMode::Realistic); }

void GlobalGamePlayInterface::SetDifficulty(int level) {
  diff_level = level;
  // None is the last enumerator and serves as the bound: 0 to 2 are accepted, while -1 or 3
  // changes diff_level alone.
  if (level >= 0 && level < static_cast<int>(GameDiffMode::None)) {
    gameDiffMode = static_cast<GameDiffMode>(level);
  }
}

void GlobalGamePlayInterface::SetMissionPrefabName(const std::string& missionName) {
  Global::SelectedMissionPrefabName = missionName;
}

}  // namespace skyrend
