#include <future>
#include <thread>

#include "support/program.h"
#include "support/services_server.h"
#include "support/test.h"

namespace skyrend {
namespace {

/// One run of the game against the server, at the wall clock's pace, from boot to its end.
Outcome play(const ServicesServer& server, const TempFolder& data, const std::string& script) {
  return runProgram(fmt::format("SKYREND_SERVICES={} skyrend-drive --verbose --real-time --data {}",
                                server.address(), data.path()),
                    script);
}

constexpr const char* kToTheMenu = R"drive(
  wait 2.8
  tap "Continue" within 0.5
  expect-text "Version 3.3.0 (25)" within 1
)drive";

constexpr const char* kPastTheWelcome = R"drive(
  expect-text "Would you like to take a tutorial about the game user interface?" within 3
  tap No
  tap OK
  expect PlayfabLogin.playerPlayfabID != "" within 5
)drive";

// A pilot with the victories and the gold founds a squadron; another applies from the list and is
// accepted; the new member is congratulated, sees none of the Commander's controls, and the two
// talk in the squadron's channel, each line under the name that the server gives its writer.
TEST(Journey, ASquadronIsFoundedJoinedAndTalkedIn) {
  const ServicesServer server(R"({"promoCodes": {"SQUADRON": 3000}})");
  const TempFolder ace;
  const TempFolder bee;
  // Ten victories take many battles; they are given, and the gold is earned by a promo code.
  const Outcome founded = play(server, ace, std::string(kToTheMenu) + kPastTheWelcome + R"drive(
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
    wait 3
  )drive");
  ASSERT_EQ(founded.status, 0) << founded.output;

  const Outcome applied = play(server, bee, std::string(kToTheMenu) + kPastTheWelcome + R"drive(
    tap Squadrons
    tap "Jagdgeschwader Eins" within 3
    expect-text "Fighters & friends = one #1" within 3
    tap "Apply to join" within 3
    expect-text "Application has been sent for approval!" within 3
    tap OK
    wait 12
  )drive");
  ASSERT_EQ(applied.status, 0) << applied.output;

  // The Commander accepts and then waits for the new member's line.
  auto commander = std::async(std::launch::async, [&] {
    return play(server, ace, std::string(kToTheMenu) + R"drive(
      expect PlayfabLogin.playerPlayfabID != "" within 5
      tap "My squadron" within 5
      tap Answer within 5
      tap Yes
      expect-text "application is now accepted." within 3
      tap OK
      expect-text "Pass the ammunition <b>now</b>" within 60
      tap "Chat Field"
      type "Roger that"
      tap Send
      wait 4
    )drive");
  });
  std::this_thread::sleep_for(std::chrono::seconds(25));
  const Outcome member = play(server, bee, std::string(kToTheMenu) + R"drive(
    expect-text "Congratulations! You are now member of" within 8
    expect-text "JG52"
    tap OK
    tap "My squadron" within 5
    expect-text "[Private]" within 5
    expect-none text Profile
    tap "Chat Field" within 5
    type "Pass the ammunition <b>now</b>"
    tap Send
    expect-text "Roger that" within 40
  )drive");
  const Outcome accepted = commander.get();
  EXPECT_EQ(accepted.status, 0) << accepted.output;
  EXPECT_EQ(member.status, 0) << member.output;
  EXPECT_FALSE(contains(server.log(), "Bearer"));
}

}  // namespace
}  // namespace skyrend
