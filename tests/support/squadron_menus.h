#pragma once

#include <fmt/format.h>

#include <string>

namespace skyrend::squadron_menus {

// Driver scripts of the squadron's menus, as a player taps through them.

/// From the start of the game to its main menu.
constexpr const char* kToTheMenu = R"drive(
  wait 2.8
  tap "Continue" within 0.5
  expect-text "Version 3.3.0 (25)" within 1
)drive";

/// The first start's questions, and the sign-in to the services.
constexpr const char* kPastTheWelcome = R"drive(
  expect-text "Would you like to take a tutorial about the game user interface?" within 3
  tap No
  tap OK
  expect PlayfabLogin.playerPlayfabID != "" within 5
)drive";

/// A pilot with the gold of the promo code SQUADRON and ten victories, which take many battles
/// and are given, founds "Jagdgeschwader Eins" [JG52] and sees its own panel.
constexpr const char* kFoundJG52 = R"drive(
  store cloud usa_profile_victory 12
  tap Pilot
  tap "Promo code"
  tap Entry
  type SQUADRON
  tap OK
  expect-text "Congrats! You have redeemed 3000 G." within 3
  tap OK
  tap Back
  tap Squadrons
  wait 1.5
  tap "Found a squadron"
  tap "Unit Name Field"
  type "Jagdgeschwader Eins"
  tap "Unit Tag Field"
  type JG52
  tap "Unit Email Field"
  type cmd@jg52.example
  tap "Unit Motto Field"
  type Horrido
  tap "Unit Description Field"
  type "Fighters & friends = one #1"
  tap Create
  expect-text "Unit create successfully!" within 5
  tap OK
  expect-text "Jagdgeschwader Eins[JG52]" within 5
  expect-text "[Commander]" within 3
)drive";

/// A pilot in the menu looks JG52 up among the squadrons and asks to join it, which the server
/// answers next.
constexpr const char* kAskToJoinJG52 = R"drive(
  tap Squadrons
  tap "Search Squadrons" within 3
  tap Entry
  type Jagdgeschwader
  tap OK
  tap "Jagdgeschwader Eins" within 5
  tap "Apply to join" within 3
)drive";

/// ... and has applied.
inline const std::string kApplyToJG52 = std::string(kAskToJoinJG52) + R"drive(
  expect-text "Application has been sent for approval!" within 3
  tap OK
  tap "Close Squadrons"
)drive";

/// The Commander, in the menu, opens the own squadron afresh and accepts its one applicant.
constexpr const char* kAcceptTheApplicant = R"drive(
  tap "My squadron" within 5
  tap Answer within 5
  tap Yes
  expect-text "application is now accepted." within 3
  tap OK
)drive";

/// In a vehicle's hangar: its first upgrade of a kind ("Engine", "Weapon") bought with XP made from
/// 1000 G, once the shop has said that there is not enough XP.
inline std::string buyTheFirstUpgradeWithGold(const std::string& kind) {
  return fmt::format(R"drive(
  tap Upgrades
  tap "Buy {0} 0"
  tap OK
  expect-text "You do not have enough XP!"
  tap Yes
  tap "Gold to XP"
  tap Entry
  type 1000
  tap OK
  tap Yes
  expect-text "You got 2000XP!" within 15
  tap OK
  tap Back
  tap "Buy {0} 0"
  tap OK
  expect-text Installed
)drive",
                     kind);
}

}  // namespace skyrend::squadron_menus
