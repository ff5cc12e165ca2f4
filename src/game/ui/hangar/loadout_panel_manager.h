#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace skyrend {

class Button;
class HangarManager;
class ShopManager;
class ShowSliderValue;
class Slider;
class Text;

/// The panel on which the player reviews the chosen vehicle and sets its fuel and its guns. Its
/// statics are the game's record of the vehicle that is being prepared.
class LoadoutPanelManager final : public Component {
 public:
  static inline std::string vehicleCode;
  static inline std::string vehicleDescName;
  static inline std::string loadoutDesc;
  static inline std::string skinDesc;
  static inline std::string strAircraftDisplayPrefabName;
  static inline bool allowFuelConfig = true;
  static inline bool allowGunConvConfig = true;
  static inline bool bypass_loadout_manager = false;  ///< the mission fixes the vehicle
  static inline bool immediateSpawn = false;          ///< proceeding also asks for the spawn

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

  void LoadFuelSetting();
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
