/*
 * Applies a choice of nation to the menu and restores the last one at start. PlayerPrefCheck reads
 * the stored nation and hands it to SetCountry, which updates the flag and caption, stores the
 * nation again, and calls back into AircraftPrefabLoad to select a vehicle. A click on a flag
 * takes the same path from SetCountry on. Whether SetCountry or StartPanelManager asks for the
 * lobby statistics depends on the device's memory.
 */
#include "game/ui/menu/flag_manager.h"

#include "engine/core.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/render/texture.h"
#include "engine/ui/widgets.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/show.h"
#include "game/ui/hangar/shop_manager.h"

namespace skyrend {
namespace {

struct NationEntry {
  const char* caption;
  const char* firstVehicle;
};

/// By GameCountry.
constexpr std::array<NationEntry, kCountryCount> kNations{{{"USA", "US_P35"},
                                                           {"BRITAIN", "UK_HURRICANE_MK1"},
                                                           {"GERMANY", "NAZI_STUKA"},
                                                           {"JAPAN", "JAPAN_A5M"},
                                                           {"USSR", "SOVIET_I_16"}}};

std::size_t indexOf(GameCountry nation) { return static_cast<std::size_t>(nation); }

bool hasLittleMemory() { return Device::memoryMegabytes() <= 512; }

void queryStats(Ref<Object> stats) {
  if (stats) stats->broadcast("QueryStats", 0.f);
}

}  // namespace

COMPONENT(FlagManager,
          FIELDS(FlagPanel, UnclickablePanel, initialNetStats, PlayerFlagText, ImageFlagOnButton,
                 FlagSprite, playerPrefCheck, act),
          MESSAGES(OnFlagClick, UsaFlagClicked, BritishFlagClicked, GermanFlagClicked,
                   JapanFlagClicked, SovietFlagClicked, LateStart));
COMPONENT(PlayerPrefCheck, FIELDS(FlagButton, ShopMenu), ORDER(-10));
COMPONENT(StartPanelManager, FIELDS(initialNetStats));

void FlagManager::onCreate() {
  show(UnclickablePanel, false);
  show(FlagPanel, false);
  callAfter("LateStart", 2);
}

void FlagManager::OnFlagClick() {
  if (!act) return;
  show(FlagPanel, true);
  show(UnclickablePanel, true);
}

void FlagManager::SetCountry(GameCountry nation) {
  // The nation's number indexes both FlagSprite and kNations, so the two must keep the order of
  // GameCountry; at() throws on a number beyond them.
  ImageFlagOnButton->texture = FlagSprite.at(indexOf(nation));
  PlayerFlagText->text = kNations.at(indexOf(nation)).caption;
  show(FlagPanel, false);
  show(UnclickablePanel, false);
  Preferences::setString(FlagSelectKey, enumName(nation));
  GlobalPilotProfile::selectedCountry = enumName(nation);
  playerPrefCheck->AircraftPrefabLoad(nation);
  GlobalGamePlayInterface::compatibleTerrains.clear();
  if (!hasLittleMemory()) queryStats(initialNetStats);
}

void PlayerPrefCheck::FlagPrefLoad() {
  const std::string stored = Preferences::getString(FlagManager::FlagSelectKey, "USA");
  // A stored name that matches no nation gives USA, as a missing one does, and SetCountry then
  // stores that over the old name.
  FlagButton->SetCountry(enumNamed<GameCountry>(stored).value_or(GameCountry::USA));
}

void PlayerPrefCheck::AircraftPrefabLoad(GameCountry nation) {
  std::string path =
      Preferences::getString(ShopManager::lastModelKey(std::string(enumName(nation))));
  // With no vehicle remembered for this nation, or one whose template cannot be found, the
  // nation's first vehicle is taken instead; for Japan that is JAPAN_A5M.
  if (path.empty() || !Template::find(ShopMenu->path_prefix + path)) {
    path =
        AircraftLockUnlock::GetPlayerDisplayPathString(kNations.at(indexOf(nation)).firstVehicle);
  }
  ShopMenu->ItemClicked(path);
}

void StartPanelManager::onEnable() {
  // The complement of the test in SetCountry: a device with 512 MB or less asks here, each time
  // this is enabled.
  if (hasLittleMemory()) queryStats(initialNetStats);
}

}  // namespace skyrend
