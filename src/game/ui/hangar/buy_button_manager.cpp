/*
 * Runs the hangar's buy, rent and start buttons for the vehicle on display. SlowUpdate keeps
 * finding that vehicle and sets the buttons and prices from it. A click stores an Offer and opens
 * a question; Yes leads to a purchase and OK to a rent, both paid through takePayment. A paid rent
 * stays refundable until the start panel's return button is clicked.
 */
#include "game/ui/hangar/buy_button_manager.h"

#include "engine/core.h"
#include "engine/ui/text.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/show.h"
#include "game/core/store/item_inventory.h"
#include "game/ui/catalogue/aircraft_info.h"
#include "game/ui/menu/menu_manager.h"
#include "services/backend/backend.h"

namespace skyrend {

// SlowUpdate and ReportPurchaseAircraft are also called by name from timers below, so renaming
// either means changing its string too.
COMPONENT(BuyButtonManager,
          FIELDS(hangarPanel, PurchasePanel, MedalPanelMenu, StartPanelMenuMan, BuyRentMenuManager,
                 startButton, buyButton, buy_InXP_Button, rentButton, trainingButton,
                 btnChangeLoadout, buyButtonPrice, buy_InXP_ButtonPrice, rentButtonPrice,
                 one_time_rent),
          MESSAGES(SlowUpdate, BuyButtonClicked, BuyButton_In_XP_Clicked, RentButtonClicked,
                   StartPanelReturnButton_click, MsgBoxYesButton_clicked, MsgBoxOKButton_clicked,
                   OnPurchaseItem, ReportPurchaseAircraft));

void BuyButtonManager::onStart() {
  show(buyButton, true);
  show(startButton, false);
  SlowUpdate();
  repeat("SlowUpdate", 2, 1);
}

void BuyButtonManager::SlowUpdate() {
  // Stands before the search for a vehicle, so the hangar panel is hidden even when none is found.
  if (PurchasePanel && PurchasePanel->active()) show(hangarPanel, false);
  info_ = Scene::first<AircraftInfo>();
  if (!info_) return;
  // A price of zero or less means not for sale that way: the default price_in_xp of -1 hides the
  // XP button. The G button has no such test and depends only on whether the vehicle is usable.
  show(rentButton, info_->rent_in_xp > 0);
  rentButtonPrice->text = fmt::format("{} XP", info_->rent_in_xp);
  show(buy_InXP_Button, info_->price_in_xp > 0);
  buy_InXP_ButtonPrice->text = fmt::format("{} XP", info_->price_in_xp);
  buyButtonPrice->text = fmt::format("{} G", info_->price_in_gold);

  const bool usable = AircraftLockUnlock::isUsable(info_->myAircraftCode);
  show(buyButton, !usable);
  show(startButton, usable);
  show(btnChangeLoadout, usable);
}

void BuyButtonManager::BuyButtonClicked() { offerPurchase(Currency::Gold); }

void BuyButtonManager::BuyButton_In_XP_Clicked() { offerPurchase(Currency::Xp); }

void BuyButtonManager::offerPurchase(Currency currency) {
  GlobalPilotProfile::_LoadSettings();
  if (!info_) return;
  const bool inGold = currency == Currency::Gold;
  const int price = inGold ? info_->price_in_gold : info_->price_in_xp;
  if (!makeOffer(currency, price)) return;
  MessageBoxCaller::ask(
      object(), MessageBoxCaller::MessageBoxYESNO,
      fmt::format("{} Cost {} {}.", buyMessage, price, inGold ? "GOLD(G)" : "XP"));
}

void BuyButtonManager::RentButtonClicked() {
  GlobalPilotProfile::_LoadSettings();
  if (!info_ || !makeOffer(Currency::Xp, info_->rent_in_xp)) return;
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxOKCancel,
                        fmt::format("{} Cost {} XP.", rentMessage, info_->rent_in_xp));
}

bool BuyButtonManager::makeOffer(Currency currency, int price) {
  // Only a first check, to choose the question; pay reads the balance again when the answer comes.
  // A balance equal to the price is enough.
  if (Wallet::balance(currency) >= price) {
    offer_ = {info_->myAircraftCode, currency, price};
    return true;
  }
  // Emptied so that a Yes to this question finds nothing to buy and takePayment opens the medal
  // panel instead.
  offer_.reset();
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxYESNO, notEnoughMoneyMsg);
  return false;
}

void BuyButtonManager::MsgBoxYesButton_clicked() {
  if (!Backend::client().signedIn()) {
    return MessageBoxCaller::notice(
        object(), "Unable to access server!\nPlease check your internet connection and try again.",
        colors::kRed);
  }
  BuyRentMenuManager->ReturnButtonClicked();
  completePurchase();
}

bool BuyButtonManager::takePayment() {
  // The offer is tested first, so pay is never reached without one. A balance that has become too
  // low since the question also leads to the medal panel.
  if (offer_ && Wallet::pay(offer_->currency, offer_->price)) return true;
  MedalPanelMenu->MenuButtonClicked();
  return false;
}

void BuyButtonManager::completePurchase() {
  if (!takePayment()) return;
  // Moves the offer out and empties it, so that one payment cannot be used for a second purchase.
  const Offer offer = *std::exchange(offer_, std::nullopt);
  purchased_ = offer.code;
  // Comes after the payment, because the balance is recorded together with the item.
  Wallet::recordPossession(purchased_ + "_purchased", 1, offer.currency);
  // The report runs later and takes no arguments, which is why the code is kept in purchased_
  // after the offer is gone.
  callAfter("ReportPurchaseAircraft", 2);
  MessageBoxCaller::notice(object(), itemPurchasedMsg);
  // Swaps the buy and start buttons now instead of at the next repeat.
  SlowUpdate();
}

void BuyButtonManager::OnPurchaseItem() {
  if (const Ref<ItemInventory> items = Scene::first<ItemInventory>()) {
    items->GetUserInventory(Ref<Object>(&object()));
  }
  if (offer_) completePurchase();
}

void BuyButtonManager::ReportPurchaseAircraft() {
  sendUp("_SaveTransactionData", "Purchased: " + purchased_);
}

void BuyButtonManager::MsgBoxOKButton_clicked() {
  BuyRentMenuManager->ReturnButtonClicked();
  if (!takePayment()) return;
  // Keeps the price actually paid, since the vehicle on display may change before a refund. A rent
  // of 20000 from 25000 XP leaves 5000, and the refund brings back 25000.
  rentPaid_ = std::exchange(offer_, std::nullopt)->price;
  GlobalPilotProfile::SaveSettings(true);
  one_time_rent = true;
  show(trainingButton, false);
  StartPanelMenuMan->MenuButtonClicked();
}

void BuyButtonManager::StartPanelReturnButton_click() {
  // Clears the flag as it tests it, so a second click on return cannot refund the same rent twice.
  if (!std::exchange(one_time_rent, false)) return;
  show(trainingButton, true);
  MessageBoxCaller::notice(object(), "Your rental cost has been refunded.");
  Wallet::refund(Currency::Xp, rentPaid_);
  GlobalPilotProfile::SaveSettings(true);
}

}  // namespace skyrend
