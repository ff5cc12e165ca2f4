#include <future>
#include <thread>

#include "engine/device/device.h"
#include "game/core/store/global_security.h"
#include "server/support/services_client.h"
#include "support/online_world.h"
#include "support/program.h"
#include "support/services_server.h"
#include "support/squadron_menus.h"
#include "support/test.h"

namespace skyrend {
namespace {

using namespace squadron_menus;

/// Once the game is in its menu, the services have signed the player in.
constexpr const char* kSignedIn = "expect PlayfabLogin.playerPlayfabID != \"\" within 5\n";

// A pilot with the victories and the gold founds a squadron; another applies from the list and is
// accepted; the new member is congratulated, sees none of the Commander's controls, and the two
// talk in the squadron's channel, each line under the name that the server gives its writer.
TEST(Journey, ASquadronIsFoundedJoinedAndTalkedIn) {
  const ServicesServer server(R"({"promoCodes": {"SQUADRON": 3000}})");
  const TempFolder ace;
  const TempFolder bee;
  // Ten victories take many battles; they are given, and the gold is earned by a promo code.
  const Outcome founded =
      play(server, ace, std::string(kToTheMenu) + kPastTheWelcome + kFoundJG52 + "wait 3");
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
  const std::string accepts = std::string(kToTheMenu) + kSignedIn + kAcceptTheApplicant + R"drive(
    expect-text "Pass the ammunition <b>now</b>" within 60
    tap "Chat Field"
    type "Roger that"
    tap Send
    wait 4
  )drive";
  auto commander = std::async(std::launch::async, [&] { return play(server, ace, accepts); });
  // The new member starts once the services have taken the Commander's answer, and hears of it at
  // the first look.
  const auto answered = [&] { return contains(server.log(), "AcceptGroupApplication 200"); };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!answered() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(answered()) << server.log();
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

constexpr const char* kGame = "skyrend-drive --verbose --real-time";

/// The backend's code in a refusal, or 0.
int refusalCode(const ServicesReply& reply) {
  if (reply.status < 400) return 0;
  const boost::json::object body = reply.json();
  return body.contains("code") ? static_cast<int>(body.at("code").to_number<double>()) : 0;
}

// The Commander promotes a member to Officer, demotes, removes and, once the member is back,
// bans the member for good through the member editor, and the banned pilot's new application is
// refused. While a Private, the member sees none of this, and the server refuses the same calls
// when the member makes them directly.
TEST(Journey, TheCommanderPromotesDemotesRemovesAndBansAMemberWhoMayDoNoneOfIt) {
  const ServicesServer server(R"({"promoCodes": {"SQUADRON": 3000}})", true);
  const TempFolder aceData;
  const TempFolder beeData;
  const auto game = [&](const TempFolder& data, int seed) {
    return std::make_unique<GameProcess>(server.address(), server.roomsAddress(), data.path(),
                                         fmt::format("{} --seed {}", kGame, seed));
  };
  const auto applied = [&](int seed, const std::string& first) {
    const auto bee = game(beeData, seed);
    EXPECT_TRUE(bee->play(first + kApplyToJG52, "Scene.name", 60)) << bee->output();
    EXPECT_EQ(bee->finish(), 0) << bee->output();
  };
  const auto ace = game(aceData, 3);
  ASSERT_TRUE(ace->play(std::string(kToTheMenu) + kPastTheWelcome + kFoundJG52 + R"(
tap "Close My Squadron"
tap "Close Squadrons")",
                        "MilitaryUnitManager.myUnitID", 90))
      << ace->output();
  const std::string unitOutput = ace->output();
  const std::size_t idAt = unitOutput.rfind("MilitaryUnitManager.myUnitID = ") + 31;
  const std::string unit = unitOutput.substr(idAt, unitOutput.find('\n', idAt) - idAt);
  ASSERT_FALSE(unit.empty());

  applied(4, std::string(kToTheMenu) + kPastTheWelcome);
  ASSERT_TRUE(ace->play(kAcceptTheApplicant, "Scene.name", 30)) << ace->output();

  // The Private sees no editor of anyone, and no applications.
  {
    const auto bee = game(beeData, 5);
    EXPECT_TRUE(bee->play(std::string(kToTheMenu) + R"(
expect-text "Congratulations! You are now member of" within 8
tap OK
tap "My squadron" within 5
expect-text "[Private]" within 5
expect-none text Profile
expect "Pending:Object.active" == false)",
                          "Scene.name", 60))
        << bee->output();
    EXPECT_EQ(bee->finish(), 0) << bee->output();
  }
  // Nor does the server let the Private do what the panels hide.
  Device::openDataFolder(beeData.path());
  const std::string beeDevice = GlobalSecurity::DeviceID();
  Device::closeDataFolder();
  ServicesClient bee(std::stoi(server.address().substr(server.address().rfind(':') + 1)));
  const std::string beeId(bee.loginDevice(beeDevice).at("playerId").as_string());
  const boost::json::object beeKey{{"id", beeId}, {"type", "title_player_account"}};
  EXPECT_EQ(refusalCode(bee.call("ChangeMemberRole", {{"groupId", unit},
                                                      {"members", boost::json::array{beeKey}},
                                                      {"originRoleId", "members"},
                                                      {"destinationRoleId", "officers"}})),
            2007);
  EXPECT_EQ(refusalCode(bee.call("BlockEntity", {{"groupId", unit}, {"entity", beeKey}})), 2007);
  EXPECT_EQ(refusalCode(bee.call("ListGroupApplications", {{"groupId", unit}})), 2007);
  EXPECT_EQ(bee.get("/Unit/Update3.php?id=" + unit + "&tag=JG52&name=Mine").status, 403);

  // The Commander appoints the member an Officer, and makes the Officer a Private again. The
  // Commander's own row has no editor, so the one that opens is the member's.
  ASSERT_TRUE(ace->play(R"(tap Edit
expect "Member Editor:Object.active" == true within 5
tap "Role Choice"
tap Officer
tap "Save role"
expect-text "[Officer]" within 8
tap Edit
expect "Member Editor:Object.active" == true within 5
tap "Role Choice"
tap Private
tap "Save role"
expect-text "[Private]" within 8
tap Edit
expect "Member Editor:Object.active" == true within 5
tap Remove
expect-text "Are you sure to remove" within 2
tap Yes
expect "Members:Object.children" == 1 within 10
tap "Close My Squadron")",
                        "Scene.name", 90))
      << ace->output();

  // The member applies again, is accepted again, and is banned for good.
  applied(6, kToTheMenu);
  ASSERT_TRUE(ace->play(std::string(kAcceptTheApplicant) + R"(
expect-text "[Private]" within 8
tap Edit
expect "Member Editor:Object.active" == true within 5
tap "Ban for good"
expect-text "Tap OK to permanently ban" within 2
tap OK
expect "Members:Object.children" == 1 within 10)",
                        "Scene.name", 60))
      << ace->output();
  const auto banned = game(beeData, 7);
  EXPECT_TRUE(banned->play(std::string(kToTheMenu) + kAskToJoinJG52 + R"(
expect-text "You are permanently banned for this group." within 3
tap OK)",
                           "Scene.name", 60))
      << banned->output();
  EXPECT_EQ(banned->finish(), 0) << banned->output();
  EXPECT_EQ(ace->finish(), 0) << ace->output();
}

}  // namespace
}  // namespace skyrend
