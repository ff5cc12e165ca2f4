#pragma once

#include <array>
#include <string>

#include "engine/content/binding.h"
#include "game/core/menu_panels.h"
#include "game/core/profile/aircraft_lock_unlock.h"

namespace skyrend {

class AircraftInfo;
class LoadoutPanelManager;

/// Shows the chosen nation's vehicles, puts the one that is clicked on display, and makes it the
/// vehicle of the next battle. It works while its panel is hidden too.
class ShopManager final : public HangarShop {
 public:
  Ref<LoadoutPanelManager> loadoutPanelManager;
  std::string path_prefix = "DisplayModels/";
  Ref<Object> startButton;
  Ref<Object> buyButton;
  Ref<Object> loadingPanel;
  Ref<Object> aircraftPanel;     ///< with a SASManager
  Ref<Object> dataPanel;         ///< with a DataPanelManager
  Ref<Object> airCraftPosition;  ///< without one the model stands out of sight
  std::array<Ref<Object>, kCountryCount>
      CountryScrollRect;      ///< British, German, Japanese, US, Soviet
  Ref<Object> displayPrefab;  ///< the model on show
  Binding onVehicleShown;     ///< with the model

  /// `path` is the catalogue's display path. One that names no vehicle changes nothing.
  void ItemClicked(const std::string& path) override;
  void BuyButtonActive();
  void removeDisplay();

 private:
  void onEnable() override { showNationList(); }
  void showNationList();
  void publish(const AircraftInfo& record);
};

}  // namespace skyrend
