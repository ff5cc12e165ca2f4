#include "support/program.h"
#include "support/services_server.h"
#include "support/squadron_menus.h"
#include "support/test.h"

namespace skyrend {
namespace {

constexpr const char* kToTheMenu = R"drive(
  wait 2.8
  tap "Continue" within 0.5
  expect-text "Version 3.3.0 (25)" within 1
  expect-text "A newer version is now available." within 3
  tap No
)drive";

constexpr const char* kPastTheWelcome = R"drive(
  expect-text "Would you like to take a tutorial about the game user interface?" within 3
  tap No
  tap OK
)drive";

/// Services that take the promo code JOURNEY for 3000 G and know of a newer version of the game.
constexpr const char* kServicesWithACode =
    R"({"promoCodes": {"JOURNEY": 3000}, "generalInfo": {"WW2_SKR_VersionCode": "26"}})";

/// From the start of the game to its menu, signed in to the services, and on with `then`.
std::string signedIn(const std::string& then) {
  return std::string(kToTheMenu) + kPastTheWelcome +
         "  expect PlayfabLogin.playerPlayfabID != \"\" within 5\n" + then;
}

/// In the menu, the player picks the P-40 in the hangar and buys it for gold, which the server
/// answers next.
constexpr const char* kBuyTheP40 = R"drive(
    tap Hangar
    tap US_P40
    tap Back
    wait 0.6
    tap "Buy or rent"
    tap "1000 G"
    tap Yes
)drive";

/// In the pilot's panel, the player redeems the promo code JOURNEY.
constexpr const char* kRedeemTheCode = R"drive(
    tap "Promo code"
    tap Entry
    type JOURNEY
    tap OK
    expect-text "Congrats! You have redeemed 3000 G." within 3
    tap OK
)drive";

// A first start signs in by itself under the platform's name; a promo code pays once; a vehicle
// bought for gold and an upgrade bought with converted XP are charged once; and after the local
// data is deleted, a restore brings all of it back.
TEST(Journey, AnAccountKeepsWhatWasBoughtThroughADeletionAndARestore) {
  const ServicesServer server(kServicesWithACode);
  const TempFolder data;
  const Outcome first = play(server, data,
                             signedIn(R"drive(
    expect GlobalPilotProfile.profileCallsign != Guest
    tap Pilot
  )drive" + std::string(kRedeemTheCode) +
                                      R"drive(
    tap "Promo code"
    tap Entry
    type JOURNEY
    tap OK
    expect-text "Invalid PromoCode. Please try again." within 3
    tap OK
    tap Back
  )drive" + std::string(kBuyTheP40) + R"drive(
    expect-text "Item purchased." within 2
    tap OK
  )drive" + squadron_menus::buyTheFirstUpgradeWithGold("Engine") +
                                      R"drive(
    expect-text "1000 G"
    expect-text "1000 XP"
    wait 5
    tap Back
    tap Pilot
    expect-text "Would you like to rate and review this game?"
    tap No
    tap "Delete account"
    tap Yes
    expect-text "The game should have ended"
  )drive"));
  ASSERT_EQ(first.status, 0) << first.output;
  // The server booked each purchase once.
  const std::vector<std::string> records = server.records();
  EXPECT_EQ(std::ranges::count(records, "Purchased: US_P40"), 1);
  EXPECT_EQ(std::ranges::count_if(records,
                                  [](const std::string& info) {
                                    return info.starts_with("US_P40_Engine Upgraded with ");
                                  }),
            1);

  const Outcome second = play(server, data, signedIn(R"drive(
    tap Pilot
    tap "Restore data"
    tap Yes
    expect-text "Data Restore could take up to 5 minutes to complete."
    tap OK
    expect-text "Data restored successfully." within 10
    tap OK
    expect-text "A newer version is now available." within 3
    tap No
    expect-text "1000 G" within 3
    expect-text "1000 XP"
    tap Hangar
    tap US_P40
    tap Back
    wait 0.6
    expect-text "To battle"
    tap Upgrades
    expect-text Installed
  )drive"));
  ASSERT_EQ(second.status, 0) << second.output;

  // Neither side writes a session, a password or a query to its log.
  for (const std::string& log : {first.output, second.output, server.log()}) {
    EXPECT_FALSE(contains(log, "sessionTicket"));
    EXPECT_FALSE(contains(log, "Bearer"));
    EXPECT_FALSE(contains(log, ".php?"));
    EXPECT_FALSE(contains(log, "code=JOURNEY"));
  }
}

// A callsign is the first taker's; an e-mail login given to the account on one device signs in on
// another, which then shows the same balance and callsign; a wrong password is refused, and a
// recovery mail leaves the old password working.
TEST(Journey, AnEmailLoginCarriesTheAccountToAnotherDevice) {
  const ServicesServer server(kServicesWithACode);
  const TempFolder first;
  const Outcome given = play(server, first, signedIn(R"drive(
    tap Pilot
  )drive" + std::string(kRedeemTheCode) + R"drive(
    tap "Change callsign"
    tap Entry
    type "  Red Baron7 "
    tap OK
    expect-text "Your callsign has changed!" within 3
    tap OK
    expect GlobalPilotProfile.profileCallsign == "Red Baron7"
    tap "E-mail login"
    tap "New Email"
    type ace@example.org
    tap "New Password"
    type hunter22
    tap "Confirm Password"
    type hunter22
    tap "Add e-mail login"
    expect-text "SKR Account create successfully." within 3
    tap OK
    wait 3
  )drive"));
  ASSERT_EQ(given.status, 0) << given.output;

  const TempFolder second;
  const Outcome taken = play(server, second, signedIn(R"drive(
    tap Pilot
    tap "Change callsign"
    tap Entry
    type Ace
    tap OK
    expect-text "Callsign requires minimum 6 characters."
    tap OK
    tap "Change callsign"
    tap Entry
    type "red baron7"
    tap OK
    expect-text "This callsign is taken by someone else." within 3
    tap OK
    tap "E-mail login"
    tap "Login Email"
    type ace@example.org
    tap "Login Password"
    type wrong-one
    tap "Log in"
    expect-text "Invalid Email Or Password!" within 3
    tap OK
    tap "Forgot password"
    tap Entry
    type ace@example.org
    tap OK
    expect-text "Reset password instructions has been sent to: ace@example.org" within 3
    tap OK
    tap "Login Password"
    key Backspace
    key Backspace
    key Backspace
    key Backspace
    key Backspace
    key Backspace
    key Backspace
    key Backspace
    key Backspace
    type hunter22
    tap "Log in"
    expect-text "3000 G" within 6
    expect GlobalPilotProfile.profileCallsign == "Red Baron7"
  )drive"));
  ASSERT_EQ(taken.status, 0) << taken.output;
  EXPECT_FALSE(contains(taken.output, "hunter22"));
  // The recovery's temporary password went to the outbox, for the account's address alone.
  const std::vector<std::string> mails = server.outbox();
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_TRUE(mails[0].starts_with("ace@example.org\n"));
  EXPECT_TRUE(contains(mails[0], "temporary password: "));
  EXPECT_FALSE(contains(server.log(), "temporary password"));
}

// An account of the e-mail service takes over the device's progress: signing up signs in, loads
// the account's copy and from then on saves every change of the settings store to it.
TEST(Journey, ACloudSaveAccountSavesTheSettingsStore) {
  const ServicesServer server(R"({"accountSecret": "Qh7cLs2wVn9Tz",
                                  "generalInfo": {"WW2_SKR_VersionCode": "26"}})");
  const TempFolder data;
  const Outcome run = play(server, data, std::string(kToTheMenu) + kPastTheWelcome + R"drive(
    tap Pilot
    tap "Cloud save"
    expect-text "WELCOME"
    tap OK
    tap "Sign Up Email"
    type Cloud@Example.org
    tap "Sign Up Password"
    type secret1
    tap "Sign Up Confirm"
    type secret2
    tap "Sign up"
    expect-text "Password confirmation doesn't match!"
    tap OK
    tap "Sign Up Confirm"
    key Backspace
    type 1
    tap "Sign up"
    tap Agree
    expect-text "A newer version is now available." within 5
    tap No
    wait 4
  )drive");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(contains(run.output, "Save successfully!"));
  EXPECT_FALSE(contains(run.output, "secret1"));
  EXPECT_FALSE(contains(server.log(), "access_token"));
}

// With the services out of reach the game starts as ever and says so once, where a purchase needs
// them; the battles that need no server go on.
TEST(Journey, AnUnreachableServerLeavesTheOfflineGameToPlay) {
  const TempFolder data;
  const Outcome run = runProgram(fmt::format(
                                     "SKYREND_SERVICES=http://127.0.0.1:1 skyrend-drive --verbose "
                                     "--real-time --data {}",
                                     data.path()),
                                 std::string(R"drive(
    wait 2.8
    tap "Continue" within 0.5
    expect-text "Version 3.3.0 (25)" within 1
  )drive") + kPastTheWelcome + R"drive(
    wait 2
  )drive" + kBuyTheP40 + R"drive(
    expect-text "Unable to access server!" within 2
    tap OK
    tap Back
    tap Hangar
    tap US_P35
    tap Back
    wait 0.6
    tap "To battle"
    tap "Open Dogfight"
    tap "Add Axis"
    tap "Only Bombers"
    tap "Offer NAZI_STUKA"
    type "1"
    tap OK
    tap Fly
    expect #Player:SimAircraft.altitude > 300 within 20
  )drive");
  ASSERT_EQ(run.status, 0) << run.output;
}

}  // namespace
}  // namespace skyrend
