#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/core/profile/prepared_vehicle.h"

namespace skyrend {

class Button;
class HangarManager;
class ShopManager;
class ShowSliderValue;
class Slider;
class Text;

/// The panel on which the player reviews the chosen vehicle and sets its fuel and its guns. It
/// keeps the record of the vehicle that is being prepared.
class LoadoutPanelManager final : public LoadoutPanel, public PreparedVehicle {
 public:
  Ref<HangarManager> hangarManager;
  Ref<ShopManager> hangarPanel;
  Ref<Object> MenuCanvas;   ///< hidden on proceeding
  Ref<Object> SpawnCanvas;  ///< shown on proceeding
  Ref<Object> unclickablePanel;
  Ref<Object> btnChange;    ///< in a battle
  Ref<Button> btnSkin;      ///< in the menu
  Ref<Button> btnArmament;  ///< the displayed vehicle binds it
  Ref<Text> txtVehicleName;
  Ref<Text> txtArmamentName;
  Ref<Text> txtSkinName;
  Ref<Text> txtGunConv;
  Ref<Slider> sldFuelLoad;  ///< of full fuel
  Ref<Slider> sldGunConv;   ///< tens of metres; its parent is hidden with it
  Ref<ShowSliderValue> showValue_FuelLoad;
  Ref<ShowSliderValue> showValue_GunConv;
  Ref<Object> fuelLoadGroup;
  bool forceShowHangarFirst = false;  ///< once, for air support

  void LoadFuelSetting() override;
  void LoadGunConvSettings();
  void btnProceed_Clicked();
  void btnChange_Clicked();
  void btnSwithSkin_Clicked();

 private:
  void onEnable() override;
  void onFrame() override;
  void onDisable() override;
  void openInBattle();
  void storeSettings();
  /// Why the room does not take the vehicle as it is, if it does not.
  static std::optional<std::string> refusal();
};

}  // namespace skyrend
