/*
 * Lists a vehicle's upgrades as slots and sells them one at a time, in order. When the panel is
 * enabled, UpgradeManager empties each SlotCreater below it and then broadcasts to the display
 * object for fresh data; PopulateList turns a list into slots. A slot's click goes to offer, which
 * remembers the slot and asks for consent. MsgBoxOKButton_clicked then pays, records the purchase
 * and refreshes the slots.
 */
#include "game/ui/upgrades/slot_creater.h"

#include "engine/core.h"
#include "engine/ui/button.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/rows.h"
#include "game/core/show.h"
#include "game/ui/catalogue/wallet.h"
#include "game/ui/menu/menu_manager.h"
#include "services/backend/backend.h"

namespace skyrend {

COMPONENT(SlotInfo, FIELDS(Icon, Desc, Price, UpgradeButton, InstalledButton, DisablePanel,
                           upgradeIndex, price));
COMPONENT(SlotCreater, FIELDS(upgradeType, prefabSlot, slotPanel, emptyNote, medalsButton),
          MESSAGES(MsgBoxOKButton_clicked, MsgBoxYesButton_clicked));
COMPONENT(UpgradeManager, FIELDS(goAircraftDisplay, QuestionPanel, QPYesButton),
          UNSENT(CancelClicked));
COMPONENT(MenuPanelRef, FIELDS(refPanels));

void SlotInfo::showState(int lastBought) const {
  const bool installed = upgradeIndex <= lastBought;
  show(UpgradeButton, !installed);
  show(InstalledButton, installed);
  // With lastBought 1, slots 0 and 1 show as installed, slot 2 is open and slot 3 is covered. With
  // -1, only slot 0 is open. The cover lies over installed slots too.
  show(DisablePanel, upgradeIndex != lastBought + 1);
}

void SlotCreater::ClearList() {
  removeRows(*slotPanel);
  show(emptyNote, true);
}

// Adds its slots to those already in the panel, so ClearList has to run before a list is replaced.
void SlotCreater::PopulateList(const UpgradeList& list) {
  code_ = list.upgrade_Code;
  show(emptyNote, list.itemList.empty());
  int index = 0;
  for (const UpgradeItem& item : list.itemList) {
    const Ref<SlotInfo> slot = prefabSlot.instantiate(slotPanel.get()).get<SlotInfo>();
    slot->Icon->icon = item.icon;
    slot->Desc->text = item.desc;
    slot->Price->text = fmt::format("{} XP", item.price);
    slot->price = item.price;
    slot->UpgradeButton->object().setName(fmt::format("Buy {} {}", enumName(upgradeType), index));
    slot->upgradeIndex = index++;
    slot->UpgradeButton->onClick.add([this, slot](const Value&) { offer(*slot); });
  }
  showStates();
}

void SlotCreater::showStates() {
  const int lastBought = UpgradeList::lastBought(code_, upgradeType).value_or(-1);
  for (const Ref<SlotInfo> slot : slotPanel->allBelow<SlotInfo>(Search::All)) {
    slot->showState(lastBought);
  }
}

void SlotCreater::offer(SlotInfo& slot) {
  // An object of this name in the scene serves as the sign that the vehicle is not owned yet.
  if (Scene::find("Buy Rent Button")) {
    return MessageBoxCaller::notice(object(), "You must own this item before perform upgrades.");
  }
  selectedSlot_ = slot;
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxOKCancel,
                        fmt::format("This will cost {}XP", slot.price));
}

void SlotCreater::MsgBoxOKButton_clicked() {
  // Taken and cleared in one step, so a second answer to the same question finds no slot and
  // cannot pay again.
  const Ref<SlotInfo> slot = std::exchange(selectedSlot_, nullptr);
  if (!slot) return;
  if (!Backend::client().signedIn()) {
    return MessageBoxCaller::notice(
        object(), "Unable to access server!\nPlease check your internet connection.", colors::kRed);
  }
  if (!Wallet::pay(Currency::Xp, slot->price)) {
    return MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxYESNO,
                                 "You do not have enough XP! Get more now?", colors::kRed);
  }
  const std::string key = UpgradeList::keyOf(code_, upgradeType);
  // The purchase is recorded under this vehicle and category before showStates looks up the last
  // one bought for the same pair.
  Wallet::recordPossession(key, slot->upgradeIndex, Currency::Xp);
  sendUp("_SaveTransactionData",
         fmt::format("{} Upgraded with {}XP[{}]", key, slot->price, slot->Desc->text));
  showStates();
}

void SlotCreater::MsgBoxYesButton_clicked() {
  // The panel is shown directly because MenuButtonClicked would clear the flag. With the flag set,
  // ReturnButtonClicked closes the panel but leaves the blocker up.
  show(medalsButton->menuPanel, true);
  medalsButton->unClickableForceOn = true;
}

void UpgradeManager::onEnable() {
  logInfo("Enable Upgrade");
  // A vehicle that lacks a category must not be offered the last one's.
  for (const Ref<SlotCreater> panel : object().allBelow<SlotCreater>()) panel->ClearList();
  goAircraftDisplay->broadcast("UpdateUpgradeSlotData");
}

void UpgradeManager::CancelClicked() {
  show(QuestionPanel, false);
  if (QPYesButton) QPYesButton->onClick.clear();
}

}  // namespace skyrend
