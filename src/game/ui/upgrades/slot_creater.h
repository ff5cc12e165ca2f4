#pragma once

#include <string>

#include "engine/content/template.h"
#include "game/ui/upgrades/upgrade_list.h"

namespace skyrend {

class Button;
class MenuManager;
class Text;

/// One upgrade in the upgrade panel.
class SlotInfo final : public Component {
 public:
  Ref<Text> Icon;
  Ref<Text> Desc;
  Ref<Text> Price;
  Ref<Button> UpgradeButton;
  Ref<Object> InstalledButton;
  Ref<Object> DisablePanel;  ///< covers all but the next to be bought
  int upgradeIndex = 0;
  int price = 0;  ///< XP

  /// `lastBought` is -1 while nothing is.
  void showState(int lastBought) const;
};

/// Lists one category of the displayed vehicle's upgrades, and sells the next.
class SlotCreater final : public Component {
 public:
  UpgradeType upgradeType = UpgradeType::Engine;
  Template prefabSlot;
  Ref<Object> slotPanel;
  Ref<Object> emptyNote;          ///< shows while there are no slots
  Ref<MenuManager> medalsButton;  ///< where more XP is to be had

  void ClearList();
  void PopulateList(const UpgradeList& list);

 private:
  void showStates();
  void offer(SlotInfo& slot);
  void MsgBoxOKButton_clicked();
  void MsgBoxYesButton_clicked();

  StoreAircraft code_;
  Ref<SlotInfo> selectedSlot_;
};

/// Has the displayed vehicle fill the upgrade panel when that opens.
class UpgradeManager final : public Component {
 public:
  Ref<Object> goAircraftDisplay;  ///< the model, or what it stands on
  Ref<Object> QuestionPanel;
  Ref<Button> QPYesButton;

  void CancelClicked();

 private:
  void onEnable() override;
};

/// On the object "Main Panels": where the upgrade lists find their slot panels.
class MenuPanelRef final : public Component {
 public:
  std::vector<Ref<Object>> refPanels;
};

}  // namespace skyrend
