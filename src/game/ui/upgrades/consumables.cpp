/*
 * Sells consumables in the menu and spends them in battle. ConsumableManagerScript looks for the
 * display component in the scene and builds one button for each of its items. A button asks
 * through a message box, and the answer comes back as MsgBoxOKButton_clicked for a purchase or
 * MsgBoxYesButton_clicked for a use. Counts live in Preferences under the vehicle's code and the
 * item's name. A use is sent upwards as a message, and the manager's RequestAirSupport is the one
 * for air support.
 */
#include "game/ui/upgrades/consumables.h"

#include "engine/core.h"
#include "engine/device/preferences.h"
#include "engine/ui/button.h"
#include "game/cockpit/hud/hud_hight_light_script.h"
#include "game/combat/service/repair_delay_script.h"
#include "game/core/global.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/rows.h"
#include "game/core/scenes.h"
#include "game/core/show.h"
#include "game/ui/catalogue/wallet.h"
#include "game/ui/hangar/hangar_manager.h"
#include "game/ui/hangar/loadout_panel_manager.h"

namespace skyrend {
namespace {

constexpr int kRepairSeconds = 30;

}  // namespace

COMPONENT(ConsumableDisplayScript, FIELDS(upgrade_Code, itemList), MESSAGES(SetAircraftCode));
COMPONENT(ConsumableButtonScript, FIELDS(txtCount, icon, desc, upgradeCode, price, count),
          MESSAGES(ButtonClickAction, MsgBoxOKButton_clicked, MsgBoxYesButton_clicked));
COMPONENT(ConsumableManagerScript,
          FIELDS(buttonConsumablePrefab, tPanel, loadoutPanel, hangarManager),
          MESSAGES(FindConsumableDisplayScript, RequestAirSupport));

void ConsumableDisplayScript::onStart() { RepairDelayScript::repairing = false; }

void ConsumableDisplayScript::SetAircraftCode(const StoreAircraft& code) {
  // Only the placeholder is replaced, so a code set beforehand, or by an earlier message, stays.
  if (upgrade_Code == kAutoCode) upgrade_Code = code;
}

bool ConsumableButtonScript::is(std::string_view kind) const { return toLower(desc) == kind; }

void ConsumableButtonScript::onEnable() {
  if (is("air support") && inBattleScene() && !HangarManager::restrictAirpower) {
    return object().setActive(false);
  }
  showCount();
}

void ConsumableButtonScript::showCount() {
  count = Preferences::getInt(key());
  txtCount->text = toText(count);
  // Outside a battle the button works at a count of zero too, since in the menu a click buys; in
  // battle a click spends.
  get<Button>()->interactive = count > 0 || !inBattleScene();
}

void ConsumableButtonScript::setCount(int newCount) {
  Preferences::setInt(key(), newCount);
  showCount();
}

void ConsumableButtonScript::ButtonClickAction() {
  if (inMenuScene()) {
    MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxOKCancel,
                          fmt::format("Buy one {} capability with {} XP", toUpper(desc), price),
                          colors::kGreen);
  } else if (inBattleScene() && count > 0) {
    MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxYESNO,
                          fmt::format("Request for {} now?", toUpper(desc)), colors::kGreen);
  }
}

void ConsumableButtonScript::MsgBoxOKButton_clicked() {
  // For "repair" the limit is 4: at 3 a purchase brings the count to 4, and the next is refused
  // before any XP is taken.
  if (count >= maxCount()) {
    MessageBoxCaller::notice(
        object(),
        fmt::format("Sorry! You could only have maximum {} {}", maxCount(), toUpper(desc)),
        colors::kRed);
  } else if (Wallet::pay(Currency::Xp, price)) {
    GlobalPilotProfile::SaveSettings(true);
    setCount(count + 1);
  } else {
    MessageBoxCaller::notice(object(), "Sorry! Not enough XP to buy this item!", colors::kRed);
  }
}

void ConsumableButtonScript::MsgBoxYesButton_clicked() {
  // Other kinds are turned away before the count drops, so an item that has no effect here is not
  // used up.
  if (count <= 0 || !(is("repair") || is("air support"))) return;
  setCount(count - 1);
  if (is("repair")) {
    sendUp("StartRepairDelay", kRepairSeconds);
  } else {
    sendUp("RequestAirSupport");
  }
}

void ConsumableManagerScript::onStart() {
  // In the menu another vehicle may come on display while this stays enabled, so the search is
  // repeated there; elsewhere onEnable starts it.
  if (inMenuScene()) repeat("FindConsumableDisplayScript", 2, 2);
}

void ConsumableManagerScript::onEnable() { FindConsumableDisplayScript(); }

void ConsumableManagerScript::onDisable() {
  if (tPanel) removeRows(*tPanel);
  // Forgetting the vehicle lets the search in the next onEnable rebuild the rows removed above;
  // with the same vehicle still remembered it would return early and leave the panel empty.
  displayScript_ = nullptr;
}

void ConsumableManagerScript::onDestroy() {
  if (const auto repair = Scene::first<RepairDelayScript>()) repair->StopRepair();
}

void ConsumableManagerScript::FindConsumableDisplayScript() {
  if (!running()) return;
  // The buttons must outlive the questions that they ask.
  const Ref<ConsumableDisplayScript> found = Scene::first<ConsumableDisplayScript>();
  // A null result goes on, so that the old buttons are removed when no vehicle is found.
  if (found && found == displayScript_) return;
  displayScript_ = found;
  removeRows(*tPanel);
  if (found) addButtons();
}

void ConsumableManagerScript::addButtons() {
  for (const UpgradeItem& item : displayScript_->itemList) {
    Object& made = buttonConsumablePrefab.instantiate(tPanel.get());
    ConsumableButtonScript& button = *made.get<ConsumableButtonScript>();
    button.icon->icon = item.icon;
    button.icon->text = button.desc = item.desc;
    button.upgradeCode = displayScript_->upgrade_Code;
    button.price = item.price;
    made.setName(item.desc);
    // Activation comes last: the template is inactive, and the button's onEnable reads desc and
    // upgradeCode to decide whether to hide and which stored count to show.
    made.setActive(true);
  }
}

// Runs as a coroutine: the hangar opens at once, without its return, land and air buttons, and the
// spawn settings follow half a second later.
Routine ConsumableManagerScript::RequestAirSupport() {
  hangarManager->allow(true, false, false);
  hangarManager->byPassRestrictAirpower = true;
  show(loadoutPanel, true);
  show(hangarManager, true);
  hangarManager->activate_AIR_PANELs();
  for (const auto button :
       {hangarManager->btnReturn, hangarManager->btnLAND, hangarManager->btnAIR}) {
    show(button, false);
  }
  co_await seconds(0.5f);
  Global::PlayerAircraftName.clear();
  HUDHightLightScript::isActive = false;
  LoadoutPanelManager::immediateSpawn = true;
  loadoutPanel->forceShowHangarFirst = true;
}

}  // namespace skyrend
