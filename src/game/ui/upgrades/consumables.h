#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "game/ui/upgrades/upgrade_list.h"

namespace skyrend {

class HangarManager;
class LoadoutPanelManager;
class Text;

/// On a vehicle: the one-use helps that can be bought for it, "repair" and "air support".
class ConsumableDisplayScript final : public Component {
 public:
  StoreAircraft upgrade_Code = kAutoCode;
  std::vector<UpgradeItem> itemList;

 private:
  void onStart() override;
  void SetAircraftCode(const StoreAircraft& code);
};

/// Sells one consumable in the menu, and uses one in a battle. The count stays on this device.
class ConsumableButtonScript final : public Component {
 public:
  Ref<Text> txtCount;
  Ref<Text> icon;  ///< shows the icon and the name
  std::string desc;
  StoreAircraft upgradeCode;
  int price = 0;  ///< XP
  int count = 0;

  void ButtonClickAction();

 private:
  void onEnable() override;
  void MsgBoxOKButton_clicked();
  void MsgBoxYesButton_clicked();
  bool is(std::string_view kind) const;
  int maxCount() const { return is("repair") ? 4 : 2; }
  std::string key() const { return upgradeCode + "_" + desc; }
  void showCount();
  void setCount(int newCount);
};

/// Keeps a button for each consumable of the vehicle on display or in use, and calls air support.
class ConsumableManagerScript final : public Component {
 public:
  Template buttonConsumablePrefab;  ///< inactive
  Ref<Object> tPanel;
  Ref<LoadoutPanelManager> loadoutPanel;
  Ref<HangarManager> hangarManager;

  void FindConsumableDisplayScript();

 private:
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  Routine RequestAirSupport();
  void addButtons();

  Ref<ConsumableDisplayScript> displayScript_;
};

}  // namespace skyrend
