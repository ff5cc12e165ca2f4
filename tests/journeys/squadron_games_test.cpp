// Squadron mates find each other's battles from the menu: by an invitation to the squadron, and
// in the public directory of Hard and Realistic rooms, which hold only rooms that are open.

#include "engine/device/device.h"
#include "game/core/store/global_security.h"
#include "server/support/services_client.h"
#include "support/online_world.h"
#include "support/services_server.h"
#include "support/squadron_menus.h"
#include "support/test.h"

namespace skyrend {
namespace {

using namespace squadron_menus;

constexpr const char* kGame = "skyrend-drive --verbose --real-time";
/// How the menu offers the Commander's Historical room over Midway, up to the Commander's name.
constexpr const char* kOffer = "Historic - Battle of Midway  - by - ";

/// Driver lines: in the menu, the pilot waits for the panel of room offers of that kind
/// ("Invitation", "Directory"), reads its list and takes the first offer with `button`, into
/// that room's battle.
std::string takeTheOffer(const std::string& kind, const std::string& button, int within) {
  return fmt::format(R"(expect "{0} Panel:Object.active" == true within {2}
get "{0} Choice:Dropdown.options"
tap "{1}"
expect Scene.name == MainGamePlay within 10
expect Loading:Object.active == true within 10
expect Loading:Object.active == false within 90)",
                     kind, button, within);
}

/// Whether the Commander's room led the list of that kind that the pilot read.
bool offeredFirst(const GameProcess& pilot, const std::string& kind) {
  return contains(pilot.output(), fmt::format("{} Choice:Dropdown.options = [{}", kind, kOffer));
}

int occurrences(const std::string& text, const std::string& piece) {
  int found = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
    ++found;
  }
  return found;
}

/// The id by which the game in that data folder will sign in, made before the game's first start.
std::string deviceIdOf(const std::string& dataFolder) {
  Device::openDataFolder(dataFolder);
  std::string id = GlobalSecurity::DeviceID();
  Device::closeDataFolder();
  return id;
}

/// The value that a driver's `get` printed last.
std::string lastValue(const std::string& output, const std::string& name) {
  const std::size_t at = output.rfind(name + " = ");
  if (at == std::string::npos) return {};
  const std::size_t start = at + name.size() + 3;
  return output.substr(start, output.find('\n', start) - start);
}

// The Commander of a squadron opens a public Hard room and invites the squadron from the battle's
// menu; a member in the menu of another game finds the invitation and joins that room by it, and
// later finds the room in the directory of open battles and joins it from there. The rooms run in a
// process of their own, which tells the services what rooms it holds: once both have left, the
// room is gone from the menu, and nobody can invite to it any longer.
TEST(Journey, ASquadronMateJoinsARoomByItsInvitationAndFromTheDirectory) {
  const ServicesServer server(R"({"promoCodes": {"SQUADRON": 3000}})", true, true);
  const TempFolder aceData;
  const TempFolder beeData;
  // The Commander's account, as a client that calls the server directly would use it.
  ServicesClient commander(server.port());
  const std::string aceDevice = deviceIdOf(aceData.path());
  GameProcess ace(server.address(), server.roomsAddress(), aceData.path(),
                  std::string(kGame) + " --seed 3");
  ASSERT_TRUE(ace.play(std::string(kToTheMenu) + kPastTheWelcome + kFoundJG52 + R"(
tap "Close My Squadron"
tap "Close Squadrons")",
                       "MilitaryUnitManager.myUnitID", 90))
      << ace.lastLines();
  {
    GameProcess bee(server.address(), server.roomsAddress(), beeData.path(),
                    std::string(kGame) + " --seed 4");
    ASSERT_TRUE(
        bee.play(std::string(kToTheMenu) + kPastTheWelcome + kApplyToJG52, "Scene.name", 60))
        << bee.lastLines();
    EXPECT_EQ(bee.finish(), 0) << bee.lastLines();
  }
  ASSERT_TRUE(
      ace.play(std::string(kAcceptTheApplicant) + "\ntap \"Close My Squadron\"", "Scene.name", 30))
      << ace.lastLines();

  // The new member starts the game again and is congratulated; the Commander goes to battle.
  GameProcess bee(server.address(), server.roomsAddress(), beeData.path(),
                  std::string(kGame) + " --seed 5");
  ASSERT_TRUE(bee.play(std::string(kToTheMenu) + R"(
expect-text "Congratulations! You are now member of" within 8
tap OK
expect "Invitation Panel:Object.active" == false)",
                       "MilitaryUnitManager.myUnitID", 40))
      << bee.lastLines();
  ASSERT_TRUE(ace.play(R"(tap "To battle"
tap "Online battle" within 1
tap Difficulty
tap Historical
tap Midway
expect Scene.name == MainGamePlay within 10
expect "Room Select:Object.active" == true within 20
tap "Create New Room"
expect "Room Select:Object.active" == false within 10
expect Loading:Object.active == false within 60
tap "Map Button" within 60
tap Respawn within 2
expect-text "Please select a location to spawn." within 2
tap OK
tap Invite
expect-text "Invitation to members of your unit has been sent!" within 3
tap OK
tap Back)",
                       "Scene.name", 120))
      << ace.lastLines();

  // The invitation shows within one poll of the menu, and takes the member into that room.
  ASSERT_TRUE(bee.play(takeTheOffer("Invitation", "Join Invitation", 20), "Scene.name", 120))
      << bee.lastLines();
  EXPECT_TRUE(offeredFirst(bee, "Invitation")) << bee.lastLines();
  EXPECT_TRUE(ace.play("expect-text \" joined.\" within 20", "Scene.name", 30)) << ace.lastLines();

  // Back in the menu, the member finds the same room among the open battles. The battle takes its
  // pilot a while after the loading panel goes, longer on a busy machine, and only then can the
  // pause button be reached: the member presses it as soon as it shows.
  ASSERT_TRUE(bee.play(R"(tap "Pause Button" within 60
tap "End battle" within 2
expect Scene.name == MainUI within 20
tap Dismiss within 20
)" + takeTheOffer("Directory", "Join Room", 40),
                       "Scene.name", 150))
      << bee.lastLines();
  EXPECT_TRUE(offeredFirst(bee, "Directory")) << bee.lastLines();
  // The Commander has seen the member join, leave and join again, once the second join reaches
  // his chat.
  std::string lines;
  for (int look = 0; look < 30 && occurrences(lines, " joined.") < 2; ++look) {
    ASSERT_TRUE(ace.play("wait 1", "RoomChat:Text.text", 30)) << ace.lastLines();
    lines = ace.output().substr(ace.output().rfind("RoomChat:Text.text = "));
  }
  EXPECT_EQ(occurrences(lines, " joined."), 2) << lines;
  EXPECT_EQ(occurrences(lines, " left."), 1) << lines;

  // The room as the directory names it, and the invitation version of the squadron there.
  commander.loginDevice(aceDevice);
  std::string room, region;
  for (const char* each : {"us", "usw", "asia", "eu"}) {
    const std::string listed =
        commander.get(std::string("/GameEventDataGet1.php?version=3.3_") + each).body;
    if (listed.empty()) continue;
    room = listed.substr(0, listed.find('|'));
    region = each;
  }
  ASSERT_FALSE(room.empty()) << server.log();
  const std::string unit = lastValue(ace.output(), "MilitaryUnitManager.myUnitID");
  const std::string invite = "/UnitGameInvitation/Create.php?roomid=" + queryValue(room) +
                             "&terrain=Midway&creator=Ace&version=3.3_" + unit + "_" + region +
                             "&mode=1&connection=" + queryValue("Midway@M1") +
                             "&playercount=2&inviteSide=1";
  EXPECT_EQ(commander.get(invite).status, 200) << "the room is open";

  // The member leaves first and finds the room still open; when the Commander leaves too, it is
  // gone from the directory and from the invitations within one poll of the menu. The member's
  // second battle, too, takes its pilot a while after the loading panel goes.
  ASSERT_TRUE(bee.play(R"(tap "Pause Button" within 60
tap "End battle" within 2
expect Scene.name == MainUI within 20
expect "Directory Panel:Object.active" == true within 40)",
                       "Scene.name", 90))
      << bee.lastLines();
  ASSERT_TRUE(ace.play(R"(key Escape
tap "End battle" within 2
expect Scene.name == MainUI within 20)",
                       "Scene.name", 40))
      << ace.lastLines();
  EXPECT_TRUE(bee.play(R"(expect "Directory Panel:Object.active" == false within 25
expect "Invitation Panel:Object.active" == false within 20)",
                       "Scene.name", 60))
      << bee.lastLines();
  const ServicesReply refused = commander.get(invite);
  EXPECT_EQ(refused.status, 404) << refused.body;
  EXPECT_NE(refused.body.find("RoomNotLive"), std::string::npos) << refused.body;
  EXPECT_EQ(commander.get("/GameEventDataGet1.php?version=3.3_" + region).body, "");
  EXPECT_EQ(bee.finish(), 0) << bee.lastLines();
  EXPECT_EQ(ace.finish(), 0) << ace.lastLines();
}

}  // namespace
}  // namespace skyrend
