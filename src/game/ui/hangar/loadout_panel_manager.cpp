/*
 * Takes a chosen vehicle from the hangar into play, with its fuel load and gun convergence.
 * ShopManager writes the vehicle's details to the static fields and then calls the two Load
 * methods, which fetch the settings saved under that vehicle's code. In a battle, enabling the
 * panel also puts the last vehicle on display, or opens the hangar when there is none. Proceeding
 * saves the settings and checks the vehicle against the room, unless bypassed, then swaps the
 * canvases and hides the panel.
 */
#include "game/ui/hangar/loadout_panel_manager.h"

#include "engine/core.h"
#include "engine/device/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/cockpit/hud/hud_hight_light_script.h"
#include "game/combat/guns/sim_gun_convergence.h"
#include "game/core/behaviours/labels.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/scenes.h"
#include "game/core/show.h"
#include "game/ui/battle/spawn_panel.h"
#include "game/ui/catalogue/aircraft_info.h"
#include "game/ui/hangar/hangar_manager.h"
#include "game/ui/hangar/shop_manager.h"
#include "game/ui/upgrades/upgradable_skin.h"
#include "game/ui/upgrades/upgrade_list.h"
#include "game/world/terrain/terrain_button_manager.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

constexpr float kMetresPerStep = 10;  // of the convergence slider

std::string fuelLoadKey() { return LoadoutPanelManager::vehicleCode + "_fuelload"; }
std::string gunConvKey() { return LoadoutPanelManager::vehicleCode + "_gunHar"; }

bool inQuickMatch() { return !inMenuScene() && Realtime::inRoom() && playingEasy(); }

/// A quick match is named "TIME_TIER_TYPE", and takes vehicles up to one tier above its own.
bool tierFits(const Room& room) {
  const std::vector<std::string> fields = split(room.name, '_');
  const auto tier = fields.size() > 1 ? parseInt(fields[1]) : std::nullopt;
  // In a room named "TIME_3_TYPE" a tier 4 vehicle fits, since 4 - 1 <= 3, and a tier 5 one does
  // not. A name with no readable number in the second field lets every tier in.
  return !tier || Global::PlayerAircraftTierLevel - 1 <= *tier;
}

// Judges the first AircraftInfo found in the scene. Without one nothing is refused, but a record
// with an empty terrain list fits no map.
bool mapFits() {
  const Ref<AircraftInfo> record = Scene::first<AircraftInfo>();
  return !record || std::ranges::count(record->compatibleTerrains, Global::TerrainPrefabName) > 0;
}

bool skinFits(const Room& room) {
  // Names are separated by dots. The room's list replaces the static one only if it is present and
  // not empty; otherwise the names already held there stay in force.
  const auto adopt = [&](std::string_view key, auto& words) {
    const auto listed = property<std::string>(room.properties, key);
    if (listed && !listed->empty()) words = split(*listed, '.');
  };
  auto& prohibited = TerrainButtonManager::global_prohibit_skin_names;
  auto& allowed = TerrainButtonManager::global_allow_skin_names;
  adopt("global_prohibit_skin_names", prohibited);
  adopt("global_allow_skin_names", allowed);
  return TerrainButtonManager::check_skin_name(LoadoutPanelManager::skinDesc, prohibited,
                                               allowed) != 0;
}

std::vector<Ref<UpgradableSkin>> skinsOnDisplay() {
  auto skins = Scene::all<UpgradableSkin>();
  std::erase_if(skins, [](Ref<UpgradableSkin> skin) { return !skin->isLobbyMode; });
  return skins;
}

}  // namespace

COMPONENT(LoadoutPanelManager,
          FIELDS(hangarManager, hangarPanel, MenuCanvas, SpawnCanvas, unclickablePanel, btnChange,
                 btnSkin, btnArmament, txtVehicleName, txtArmamentName, txtSkinName, txtGunConv,
                 sldFuelLoad, sldGunConv, showValue_FuelLoad, showValue_GunConv, fuelLoadGroup,
                 forceShowHangarFirst),
          MESSAGES(LoadFuelSetting, LoadGunConvSettings, btnProceed_Clicked, btnChange_Clicked,
                   btnSwithSkin_Clicked));
STATICS(LoadoutPanelManager, vehicleCode, vehicleDescName, loadoutDesc, skinDesc,
        strAircraftDisplayPrefabName, allowFuelConfig, allowGunConvConfig, bypass_loadout_manager,
        immediateSpawn);

// The slider's present value is the fallback, so a vehicle with nothing stored keeps the load last
// shown. A stored 1.4 is cut to 1, which is full fuel.
void LoadoutPanelManager::LoadFuelSetting() {
  sldFuelLoad->setValue(std::min(Preferences::getFloat(fuelLoadKey(), sldFuelLoad->value), 1.f));
  if (showValue_FuelLoad) showValue_FuelLoad->UpdateLabel(sldFuelLoad->value);
  // Set here as well as in storeSettings, because a bypassed proceed skips storeSettings and still
  // needs this vehicle's fuel.
  GlobalDifficulty::fuelLoad = sldFuelLoad->value;
}

void LoadoutPanelManager::LoadGunConvSettings() {
  // The last step lies beyond the longest convergence, and means parallel guns.
  sldGunConv->max = SimGunConvergence::convDistParalle / kMetresPerStep + 1;
  // The preference holds slider steps, not metres: 30 stands for 300 m. The maximum is set first,
  // so that a stored last step is in range when it is assigned.
  sldGunConv->setValue(Preferences::getFloat(
      gunConvKey(), SimGunConvergence::default_convergenceDistance_m / kMetresPerStep));
  if (showValue_GunConv) showValue_GunConv->UpdateLabelRaw(sldGunConv->value);
  SimGunConvergence::convergenceDistance_m = sldGunConv->value * kMetresPerStep;
}

void LoadoutPanelManager::onEnable() {
  LoadFuelSetting();
  LoadGunConvSettings();
  if (inMenuScene()) {
    show(btnChange, false);
    show(btnSkin, true);
  } else {
    openInBattle();
  }
}

void LoadoutPanelManager::openInBattle() {
  // The flag is cleared as it is read, so the hangar is forced open once and not at later
  // openings.
  if (std::exchange(forceShowHangarFirst, false)) btnChange_Clicked();
  if (Global::PlayerAircraftName.empty()) {
    // With no vehicle chosen yet, the player picks one first, and the next proceed then respawns
    // without a further click.
    immediateSpawn = true;
    btnChange_Clicked();
  } else {
    show(btnChange, true);
    // ItemClicked assigns its argument to this same static, so it is given a copy.
    hangarPanel->ItemClicked(std::string(strAircraftDisplayPrefabName));
  }
  // Comes last, so that a vehicle already chosen has been published before the bypass closes the
  // panel.
  if (bypass_loadout_manager) btnProceed_Clicked();
}

// The names and permissions are statics that other classes write without telling this panel, so
// they are read again each frame.
void LoadoutPanelManager::onFrame() {
  txtArmamentName->text = loadoutDesc;
  txtVehicleName->text = vehicleDescName;
  txtSkinName->text = skinDesc;
  btnArmament->interactive = UpgradeList::lastBought(vehicleCode, UpgradeType::Weapon).has_value();
  btnSkin->interactive = UpgradeList::lastBought(vehicleCode, UpgradeType::Misc).has_value();
  show(fuelLoadGroup, allowFuelConfig);
  show(sldGunConv->object().parent(), allowGunConvConfig);
  // Replaces the number once the slider is past the longest convergence. Were that 800 m, the
  // slider would end at step 81, and its 810 m would read as parallel.
  if (sldGunConv->value * kMetresPerStep > SimGunConvergence::convDistParalle) {
    txtGunConv->text = " Parallel";
  }
}

void LoadoutPanelManager::onDisable() {
  if (!inMenuScene() && hangarPanel) hangarPanel->removeDisplay();
  // btnProceed_Clicked hides MenuCanvas before it disables this panel, so unclickablePanel goes
  // away on proceeding too.
  if (MenuCanvas && !MenuCanvas->active()) show(unclickablePanel, false);
}

void LoadoutPanelManager::btnChange_Clicked() { show(hangarPanel, true); }

void LoadoutPanelManager::btnSwithSkin_Clicked() {
  for (const Ref<UpgradableSkin> skin : skinsOnDisplay()) skin->SwitchSkin();
}

// Needs vehicleCode to be that of the vehicle on the sliders, since both keys are built from it.
// Convergence is used in metres but saved in steps.
void LoadoutPanelManager::storeSettings() {
  GlobalDifficulty::fuelLoad = sldFuelLoad->value;
  SimGunConvergence::convergenceDistance_m = sldGunConv->value * kMetresPerStep;
  Preferences::setFloat(fuelLoadKey(), sldFuelLoad->value);
  Preferences::setFloat(gunConvKey(), sldGunConv->value);
}

// An empty result lets the vehicle go. A quick match looks at the tier alone; other rooms look at
// the map and then the skin, so a vehicle that fails both is refused for the map.
std::optional<std::string> LoadoutPanelManager::refusal() {
  const Room* room = Realtime::room();
  if (inMenuScene() || !room) return std::nullopt;
  if (inQuickMatch()) {
    if (tierFits(*room)) return std::nullopt;
    return "Selected item tier-level is too high for this room.\n"
           "Please select a lower tier item to respawn.";
  }
  if (!mapFits()) {
    return "Selected item is not available for this map.\nPlease select a different item.";
  }
  if (skinFits(*room)) return std::nullopt;
  return "Selected skin is not available for this map.\nPlease select a different skin.";
}

void LoadoutPanelManager::btnProceed_Clicked() {
  if (!bypass_loadout_manager) {
    storeSettings();
    // A refusal leaves the panel open for another choice, with the settings already saved.
    if (const auto reason = refusal()) {
      return MessageBoxCaller::notice(object(), *reason, colors::kRed);
    }
    // Stands after the check, so that a refused skin is not confirmed. In a quick match the skin
    // is not confirmed at all.
    if (!inQuickMatch()) {
      for (const Ref<UpgradableSkin> skin : skinsOnDisplay()) skin->ConfirmSkinSelect();
    }
  }
  show(MenuCanvas, false);
  show(SpawnCanvas, true);
  if (std::exchange(immediateSpawn, false)) {
    if (const auto panel = Scene::first<MenuMapSpawnPanelController>()) panel->btnRespawn(0);
    HUDHightLightScript::isActive = true;
  }
  if (HangarManager::restrictAirpower) {
    hangarManager->allow(false, true, true);
    hangarManager->byPassRestrictAirpower = false;
  }
  // Left to the end because onDisable removes the display model in a battle, and the skins on
  // display have to be confirmed before that.
  object().setActive(false);
}

}  // namespace skyrend
