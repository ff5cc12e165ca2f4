/*
 * Turns a display path into the vehicle of the next battle. ItemClicked checks the path, swaps the
 * model on show, fills the side panels from the model's AircraftInfo and publishes its details to
 * the statics that the loadout panel and the game read. The path is also saved in the preferences
 * under a key for the stored nation.
 */
#include "game/ui/hangar/shop_manager.h"

#include "engine/core.h"
#include "engine/device/preferences.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/show.h"
#include "game/ui/catalogue/aircraft_info.h"
#include "game/ui/hangar/loadout_panel_manager.h"
#include "game/ui/hangar/vehicle_panels.h"
#include "game/ui/upgrades/upgrade_list.h"

namespace skyrend {
namespace {

// Far below the scene, so that the model exists and its components can be found without being
// seen.
constexpr Vec3 kOutOfSight{0, -100000, 0};
// Must keep the order of CountryScrollRect, as showNationList pairs the two by index.
constexpr std::array kListOrder{GameCountry::BRITISH, GameCountry::GERMAN, GameCountry::JAPAN,
                                GameCountry::USA, GameCountry::SOVIET};

std::string storedNation() { return Preferences::getString(GlobalKey::selectedCountry, "USA"); }

}  // namespace

COMPONENT(ShopManager,
          FIELDS(loadoutPanelManager, path_prefix, startButton, buyButton, loadingPanel,
                 aircraftPanel, dataPanel, airCraftPosition, CountryScrollRect, displayPrefab,
                 onVehicleShown),
          MESSAGES(ItemClicked), CALLED(BuyButtonActive));

void ShopManager::showNationList() {
  // Put in capitals to match the enumerators, so that a stored "Usa" still finds USA.
  const auto nation = enumNamed<GameCountry>(toUpper(storedNation()));
  for (std::size_t i = 0; i < kListOrder.size(); ++i) {
    show(CountryScrollRect[i], nation == kListOrder[i]);
  }
}

void ShopManager::ItemClicked(const std::string& path) {
  const Template model = Template::find(path_prefix + path);
  if (!model || !model.root().get<AircraftInfo>()) {
    return logWarning("there is no vehicle to display at \"{}{}\"", path_prefix, path);
  }
  show(loadingPanel, true);
  removeDisplay();
  LoadoutPanelManager::strAircraftDisplayPrefabName = path;
  Preferences::setString(lastModelKey(storedNation()), path);
  displayPrefab =
      airCraftPosition ? model.instantiate(airCraftPosition.get()) : model.instantiate(kOutOfSight);

  // Certain to exist, because a template without an AircraftInfo on its root was turned away
  // above.
  AircraftInfo& record = *displayPrefab->get<AircraftInfo>();
  if (aircraftPanel) {
    aircraftPanel->setActive(true);
    aircraftPanel->get<SASManager>()->SASChange(record);
  }
  if (dataPanel) dataPanel->get<DataPanelManager>()->DataPanelChange(record);
  // Runs after SASChange, so the first item's description replaces the loadoutDesc set there,
  // until SASManager's next update writes the fitted weapon's again.
  publish(record);
  showNationList();
  BuyButtonActive();
  show(loadingPanel, false);
  // Listeners come last, when the statics, the panels and the lists already describe the new
  // model.
  onVehicleShown(displayPrefab);
}

void ShopManager::publish(const AircraftInfo& record) {
  GlobalGamePlayInterface::playerPrefabName = record.playerPrefabName;
  GlobalGamePlayInterface::playerAircraftType = record.type;
  LoadoutPanelManager::vehicleDescName = record.aircraftName;
  LoadoutPanelManager::vehicleCode = record.myAircraftCode;
  LoadoutPanelManager::allowFuelConfig = record.allowFuelConfig;
  LoadoutPanelManager::allowGunConvConfig = record.allowGunConvConfig;
  // A vehicle that has a choice of armaments or skins goes on to name the chosen ones.
  for (const Ref<UpgradeList> list : record.upgradeLists) {
    if (list->upgradeType == UpgradeType::Weapon)
      LoadoutPanelManager::loadoutDesc = list->item_0_desc;
    if (list->upgradeType == UpgradeType::Misc) LoadoutPanelManager::skinDesc = list->item_0_desc;
  }
  // Both calls build their preference keys from vehicleCode, so they have to follow its
  // assignment; earlier they would load the settings of the vehicle before.
  loadoutPanelManager->LoadFuelSetting();
  loadoutPanelManager->LoadGunConvSettings();
}

void ShopManager::removeDisplay() {
  if (!displayPrefab) return;
  displayPrefab->setActive(false);
  // The field is emptied as the model is destroyed, so a second call finds nothing to remove.
  std::exchange(displayPrefab, nullptr)->destroy();
}

void ShopManager::BuyButtonActive() {
  show(startButton, false);
  show(buyButton, true);
}

}  // namespace skyrend
