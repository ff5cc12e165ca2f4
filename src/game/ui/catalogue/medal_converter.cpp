/*
 * Converts between the pilot's two balances, G and XP, with one component for each direction. Both
 * load the profile, prompt for an amount and receive the typed text in
 * MsgBoxOKInputButton_clicked. MedalConverter then keeps the amounts in its fields and waits for a
 * Yes before it moves anything, while ConvertXPToG converts as soon as the amount passes its
 * checks. Each reads the balances again before it writes, saves, reads them back, and sends a line
 * about the transaction upwards.
 */
#include "game/ui/catalogue/medal_converter.h"

#include <cstdlib>

#include "engine/core.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profile/global_pilot_profile.h"
#include "services/backend/backend.h"

namespace skyrend {
namespace {

using Profile = GlobalPilotProfile;

constexpr int kTypedDigits = 5;
constexpr const char* kOffline =
    "Unable to access server!\nPlease check your internet connection and try again.";

void prompt(Object& asker, const std::string& text) {
  MessageBoxCaller::prompt(asker, text, kTypedDigits, MessageBoxCaller::Entry::Integer,
                           colors::kGrey);
}

void refuse(Object& asker, const std::string& text) {
  MessageBoxCaller::ask(asker, MessageBoxCaller::MessageBoxOK, text, colors::kRed);
}

void tell(Object& asker, const std::string& text) {
  MessageBoxCaller::ask(asker, MessageBoxCaller::MessageBoxOK, text, colors::kGrey);
}

/// The typed amount without its sign; none for text that is not a whole number.
std::optional<int> typedAmount(const std::string& typed) {
  const auto number = parseInt(typed);
  // The lowest int has no positive counterpart, so std::abs would overflow on it. Any other number
  // only loses its sign: -250 becomes 250.
  if (!number || *number == std::numeric_limits<int>::min()) return std::nullopt;
  return std::abs(*number);
}

// The limit is counted in G; the XP figure is the same limit multiplied by the ratio.
std::string limitText(int limit) {
  return fmt::format("{} G or maximum {} XP.", limit, limit * Profile::XP_G_ratio);
}

}  // namespace

COMPONENT(MedalConverter,
          MESSAGES(ConvertMedal, MsgBoxOKInputButton_clicked, MsgBoxYesButton_clicked));
COMPONENT(ConvertXPToG, MESSAGES(ConvertXPtoG, MsgBoxOKInputButton_clicked));

std::string MedalConverter::conversionMessage() {
  return fmt::format("Enter amount of G you want to convert to XP\r\n (1G = {}XP)",
                     Profile::gold_silver_ratio);
}

bool MedalConverter::ConsistsOfWhiteSpace(const std::string& text) {
  // Empty text also gives true, since all_of holds for an empty range. Only spaces count, so a tab
  // gives false.
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

void MedalConverter::ConvertMedal() {
  Profile::_LoadSettings();
  prompt(object(), conversionMessage());
}

void MedalConverter::MsgBoxOKInputButton_clicked(const std::string& typed) {
  // Tested before parsing, so that a blank answer gets a message; other text that is not a number
  // ends silently below.
  if (ConsistsOfWhiteSpace(typed)) {
    return refuse(object(), "Please enter the amount of GOLD(G) you want to convert");
  }
  const auto gold = typedAmount(typed);
  if (!gold) return;
  // The Yes message carries no arguments, so both amounts wait in these fields until it arrives.
  amountToConvert = *gold;
  convertedSilver = *gold * Profile::gold_silver_ratio;
  if (Profile::player_goldMedal_amount < amountToConvert) {
    return refuse(object(), "You do not have that much GOLD(G)! Please enter lower amount.");
  }
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxYESNO,
                        fmt::format("Are you sure you want to convert {} GOLD(G) to {} "
                                    "EXPERIENCE (XP)?",
                                    amountToConvert, convertedSilver),
                        colors::kGrey);
}

void MedalConverter::MsgBoxYesButton_clicked() {
  // Comes before any balance is changed, so a player who is not signed in keeps both as they were.
  if (!Backend::client().signedIn())
    return MessageBoxCaller::notice(object(), kOffline, colors::kRed);
  // A reward may have come since the prompt; the balances are read again.
  Profile::_ReadDataFromPrefs();
  if (Profile::player_goldMedal_amount < amountToConvert) {
    return refuse(object(), "You do not have that much GOLD(G)! Please enter lower amount.");
  }
  // Added as long long, because the sum may pass the range of int before the cap is tested. Under
  // a cap of 100000, a balance of 95000 and 8000 converted XP make 103000 and are refused; a sum
  // equal to the cap is accepted. Only then is it cast back to int.
  const long long xp = static_cast<long long>(Profile::player_silverMedal_amount) + convertedSilver;
  if (xp > Profile::player_silverMedal_amount_limit) {
    return refuse(object(), fmt::format("Sorry! You cannot own more than {} XP",
                                        Profile::player_silverMedal_amount_limit));
  }
  Profile::SetSilverAmount(static_cast<int>(xp));
  Profile::SetGoldAmount(Profile::player_goldMedal_amount - amountToConvert);
  Profile::SaveSettings(true);
  Profile::_ReadDataFromPrefs();
  tell(object(), fmt::format("You got {}XP!", convertedSilver));
  sendUp("_SaveTransactionData",
         fmt::format("Converted {}G To:{}XP", amountToConvert, convertedSilver));
}

void ConvertXPToG::ConvertXPtoG() {
  Profile::_LoadSettings();
  const int limit = Profile::player_gold_conversion_limit;
  // Ends here without a prompt, as no amount could pass the limit test later.
  if (limit <= 0) return refuse(object(), "Your convert limit is 0.");
  prompt(object(), fmt::format("Enter amount of XP (max {}) for convert to G (GOLD).\r\n ( "
                               "Conversion ratio: {} XP = 1 G)\n Your G (GOLD) convert limit is {}",
                               limit * Profile::XP_G_ratio, Profile::XP_G_ratio, limitText(limit)));
}

void ConvertXPToG::MsgBoxOKInputButton_clicked(const std::string& typed) {
  const auto xp = typedAmount(typed);
  if (!xp) return;
  const int gold = *xp / Profile::XP_G_ratio;
  if (!Backend::client().signedIn())
    return MessageBoxCaller::notice(object(), kOffline, colors::kRed);
  Profile::_ReadDataFromPrefs();
  // Taken after the new reading, so the tests and the writes below work from the same figures.
  const int limit = Profile::player_gold_conversion_limit;
  if (Profile::player_silverMedal_amount < *xp) {
    return refuse(object(), "You do not have that much XP! Please enter lower amount.");
  }
  // Reaching the limit exactly is allowed; it leaves 0, and the next ConvertXPtoG is then refused
  // at once.
  if (gold > limit) {
    return refuse(
        object(),
        "Sorry! You cannot convert more than the limit. \n Your G (GOLD) convert limit is " +
            limitText(limit));
  }
  // The limit shrinks by the G produced: with 30 left, gaining 12 G leaves 18. The message below
  // works out the same remainder from the local copy, which the read-back cannot change.
  Profile::SetConvLimit(limit - gold);
  Profile::SetGoldAmount(Profile::player_goldMedal_amount + gold);
  Profile::SetSilverAmount(Profile::player_silverMedal_amount - *xp);
  Profile::SaveSettings(true);
  Profile::_ReadDataFromPrefs();
  tell(object(),
       fmt::format("You've got {} G \nYour G convert limit is {}", gold, limitText(limit - gold)));
  sendUp("_SaveTransactionData", fmt::format("Converted {} XP to {} G", *xp, gold));
}

}  // namespace skyrend
