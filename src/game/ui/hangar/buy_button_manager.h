#pragma once

#include <optional>
#include <string>

#include "game/core/profile/aircraft_lock_unlock.h"
#include "game/ui/catalogue/wallet.h"

namespace skyrend {

class AircraftInfo;
class MenuManager;

/// Offers the vehicle on display for sale or for rent, or lets the player start with it. A rent
/// is paid when the start panel opens, and comes back if the player leaves that without a battle.
class BuyButtonManager final : public Component {
 public:
  static constexpr const char* buyMessage = "Do you want to buy this item?";
  static constexpr const char* rentMessage = "Do you want to rent this item for 1 game?";
  static constexpr const char* itemPurchasedMsg =
      "Item purchased. You could now utilize and upgrade this item.";
  static constexpr const char* notEnoughMoneyMsg =
      "You don't have enough GOLD(G) or XP to buy or rent this item.\n"
      " Would you like to get more GOLD(G) or XP?";

  Ref<Object> hangarPanel;  ///< hidden while the purchase panel shows
  Ref<Object> PurchasePanel;
  Ref<MenuManager> MedalPanelMenu;  ///< where more G and XP are to be had
  Ref<MenuManager> StartPanelMenuMan;
  Ref<MenuManager> BuyRentMenuManager;
  Ref<Object> startButton;
  Ref<Object> buyButton;
  Ref<Object> buy_InXP_Button;
  Ref<Object> rentButton;
  Ref<Object> trainingButton;  ///< of the start panel; training does not use the rented vehicle
  Ref<Object> btnChangeLoadout;
  Ref<Text> buyButtonPrice;
  Ref<Text> buy_InXP_ButtonPrice;
  Ref<Text> rentButtonPrice;
  bool one_time_rent = false;  ///< a rent is paid and the start panel is open

  void BuyButtonClicked();
  void BuyButton_In_XP_Clicked();
  void RentButtonClicked();
  void StartPanelReturnButton_click();

 private:
  /// What the player was last asked about, whatever is on display by the time of the answer.
  struct Offer {
    StoreAircraft code;
    Currency currency = Currency::Gold;
    int price = 0;
  };

  void onStart() override;
  void SlowUpdate();
  void offerPurchase(Currency currency);
  /// Without the money, asks instead whether to get more.
  bool makeOffer(Currency currency, int price);
  void MsgBoxYesButton_clicked();
  void MsgBoxOKButton_clicked();
  bool takePayment();
  void completePurchase();
  void OnPurchaseItem();
  void ReportPurchaseAircraft();

  Ref<AircraftInfo> info_;
  std::optional<Offer> offer_;  ///< empty after the question about getting more
  StoreAircraft purchased_;
  int rentPaid_ = 0;
};

}  // namespace skyrend
