/*
 * Reads and changes the pilot's balances for the shops, and shows them on screen. A purchase first
 * goes through pay, which debits the stored profile, and then through recordPossession, which
 * sends the item with the balance that is left. The balances live in GlobalPilotProfile, so Wallet
 * keeps no state of its own.
 */
#include "game/ui/catalogue/wallet.h"

#include "engine/core.h"
#include "engine/ui/text.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/store/corva_cloud.h"
#include "services/backend/backend.h"

namespace skyrend {

COMPONENT(BalanceDisplay, FIELDS(callsign, gold, xp));

int Wallet::balance(Currency currency) {
  return currency == Currency::Gold ? GlobalPilotProfile::player_goldMedal_amount
                                    : GlobalPilotProfile::player_silverMedal_amount;
}

bool Wallet::pay(Currency currency, int price) {
  // The profile's amounts are copies, which any reward since the last reading has outdated.
  GlobalPilotProfile::_ReadDataFromPrefs();
  if (balance(currency) < price) return false;
  if (currency == Currency::Gold) {
    GlobalPilotProfile::SetGoldAmount(balance(currency) - price);
  } else {
    GlobalPilotProfile::SetSilverAmount(balance(currency) - price);
  }
  // Brings the copies up to date with the debit, since recordPossession and the display read them
  // through balance.
  GlobalPilotProfile::_ReadDataFromPrefs();
  return true;
}

// A negative price turns the debit into a credit: with a balance of 100, refunding 30 sets 100 -
// (-30) = 130. The result is dropped explicitly because pay is nodiscard.
void Wallet::refund(Currency currency, int price) { std::ignore = pay(currency, -price); }

void Wallet::recordPossession(const std::string& key, int value, Currency paidIn) {
  CorvaCloud::SetInt(key, value);
  // Must follow a successful pay, as the balance sent is whatever the profile holds now.
  const char* balanceKey =
      paidIn == Currency::Gold ? GlobalPilotProfile::kGoldKey : GlobalPilotProfile::kSilverKey;
  Backend::client().updateUserData(
      {{key, toText(value)}, {balanceKey, toText(balance(paidIn))}},
      [](const BackendError& error) { logWarning("{}", error.report); });
  logInfo("Updated Purchase Data");
  GlobalPilotProfile::SaveSettings(false);
}

void BalanceDisplay::onFrame() {
  callsign->text = GlobalPilotProfile::profileCallsign;
  gold->text = fmt::format("{} G", Wallet::balance(Currency::Gold));
  xp->text = fmt::format("{} XP", Wallet::balance(Currency::Xp));
}

}  // namespace skyrend
