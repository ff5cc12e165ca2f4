/*
 * Checks the room browser, from the text of a room's name to joining, creating and being refused.
 * The RoomBrowser tests prepare the FakeServer, load the battle scene and then either tap through
 * the panel or set the static presetRoomName beforehand, as an invitation does. Realtime tells
 * afterwards whether the player got in and into which room.
 */
#include <chrono>

#include "engine/ui/text.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/net/session/room_item_controller.h"
#include "game/net/session/room_select_panel_controller.h"
#include "game/online/corva_cloud_api.h"
#include "support/battle.h"
#include "support/fake_server.h"
#include "support/http_listener.h"

namespace skyrend {
namespace {

class RoomBrowser : public testing::Test {
 protected:
  RoomBrowser() {
    Battle::choose({.difficulty = GameDiffMode::Hard});
    Global::playOnlineMode = true;
    GlobalPilotProfile::profileCallsign = "Falcon";
  }

  // Loads the battle scene and waits up to 2 s for the browser to open. Tests that set
  // presetRoomName load the scene themselves, because they expect to be joined, asked for a
  // passcode or turned back rather than to choose from the list.
  void enter() {
    driver.run("scene MainGamePlay");
    driver.waitUntil([] { return Driver::object("Room Select").active(); }, 2, "no browser");
  }
  std::vector<std::string> rows() {
    std::vector<std::string> captions;
    for (const auto row : Scene::all<RoomItemController>()) captions.push_back(row->caption->text);
    return captions;
  }

  Driver driver{{.firstScene = "empty"}};
  FakeServer& server = FakeServer::install();
};

TEST(BrowserRoomName, CarriesAMarkWhereThePasscodeWouldBe) {
  const BrowserRoomName name{"12.5", "Falcon", "(Private)", true};
  EXPECT_EQ(name.text(), "12.5~Falcon~(Private)~*");
  const auto back = BrowserRoomName::parse(name.text());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->creator, "Falcon");
  EXPECT_TRUE(back->asksPasscode);
  // The odd names in turn have no tildes at all, two fields instead of four, a first field that is
  // no number, an empty creator, a third field other than (Private), digits where the mark
  // belongs, and a fifth field.
  for (const char* odd : {"12.5_0_land_fighter", "12.5~Falcon", "x~Falcon~~", "1~~~", "1~a~b~",
                          "1~a~~907318", "1~a~~~"}) {
    EXPECT_FALSE(BrowserRoomName::parse(odd)) << odd;
  }
}

TEST_F(RoomBrowser, ListsBrowserRoomsAndSkipsTheRest) {
  // Row numbers are positions in this list, so skipping the second room leaves a gap between #0
  // and #2. The closed room and the one with x as its third field are left out too. Property keys
  // 1 and 2 hold the players of each side: Hawk's 2 and 1 read as 2 Allies vs 1 Axis, and Owl,
  // without any, shows 0 vs 0.
  server.rooms = {
      {.name = "3.5~Hawk~~",
       .playerCount = 3,
       .maxPlayers = 10,
       .properties = {{"1", 2}, {"2", 1}}},
      {.name = "4.5_0_land_fighter", .playerCount = 1, .maxPlayers = 12},
      {.name = "5~Owl~(Private)~*", .playerCount = 1, .maxPlayers = 14, .passcode = "1234"},
      {.name = "6~Shut~~", .playerCount = 1, .maxPlayers = 10, .open = false},
      {.name = "7~Odd~x~", .playerCount = 1, .maxPlayers = 10, .properties = {{"1", "two"}}},
  };
  enter();
  driver.picture("room-browser");
  EXPECT_EQ(rows(), (std::vector<std::string>{
                        "#0 - By [Hawk]  - (2 Allies vs 1 Axis ) - 3 of 10 max ",
                        "#2 - By [Owl]  - (0 Allies vs 0 Axis ) - 1 of 14 max (Private)"}));
}

TEST_F(RoomBrowser, APasscodeRoomLetsInOnlyThoseWhoTypeItsCode) {
  server.rooms = {
      {.name = "5~Owl~(Private)~*", .playerCount = 1, .maxPlayers = 10, .passcode = "1234"}};
  enter();
  driver.run(
      "tap \"Room 0\" within 1\ntype 9999\ntap OK\n"
      "expect-text \"Invalid Passcode. Try again!\" within 1\ntap OK");
  EXPECT_FALSE(Realtime::inRoom());
  // A wrong code must bring the browser back, since the second try taps the same row again.
  driver.waitUntil([] { return Driver::object("Room Select").active(); }, 1, "no browser");
  driver.run("tap \"Room 0\" within 1\ntype 1234\ntap OK");
  driver.waitUntil(Realtime::inRoom, 1, "the right passcode did not let the player in");
}

TEST_F(RoomBrowser, APrivateRoomTravelsWithItsPasscodeApartFromItsName) {
  enter();
  // No code is typed here, so the test relies on the offered passcode being 907318 on every run.
  driver.run(
      "tap \"With the passcode\"\ntap Cancel\nexpect-text \"Passcode: 907318\" within 1\n"
      "tap \"Create New Room\"");
  driver.waitUntil(Realtime::inRoom, 1, "no room was made");
  const auto name = BrowserRoomName::parse(Realtime::room()->name);
  ASSERT_TRUE(name) << Realtime::room()->name;
  EXPECT_TRUE(name->asksPasscode);
  EXPECT_FALSE(contains(Realtime::room()->name, "907318"));
  EXPECT_EQ(Realtime::room()->passcode, "907318");
}

TEST_F(RoomBrowser, APresetRoomThatHasGoneJoinsOnlyARoomThatAnyoneMayJoin) {
  server.rooms = {
      {.name = "1~Open~~", .playerCount = 1, .maxPlayers = 10},
      {.name = "2~Full~~", .playerCount = 10, .maxPlayers = 10},
      {.name = "3~Locked~(Private)~*", .playerCount = 1, .maxPlayers = 10, .passcode = "1"},
  };
  // No listed room has this name, so the client looks for another: Full has 10 of 10 players and
  // Locked asks for a passcode, which leaves Open. Once Open is erased below, the same name ends
  // in the message and the menu.
  RoomSelectPanelController::presetRoomName = "0~Gone~~";
  driver.run("scene MainGamePlay");
  driver.waitUntil(Realtime::inRoom, 2, "no room was joined");
  EXPECT_EQ(Realtime::room()->name, "1~Open~~");

  server.rooms.erase(server.rooms.begin());
  RoomSelectPanelController::presetRoomName = "0~Gone~~";
  driver.run(
      "scene MainGamePlay\n"
      "expect-text \"The room that you were joining is no longer exist!\" within 2\n"
      "tap OK\nexpect Scene.name == MainUI within 3");
}

TEST_F(RoomBrowser, APresetRoomThatHasGoneLeavesTheDirectoryAndTheInvitations) {
  HttpListener web([](const auto&) { return HttpListener::Answer{.body = "OK"}; });
  CorvaCloudAPI::URL = web.address() + "/";
  RoomSelectPanelController::presetRoomName = "0~Gone~~";
  driver.run(
      "scene MainGamePlay\n"
      "expect-text \"The room that you were joining is no longer exist!\" within 2");
  const auto asked = [&](std::string_view path) {
    return std::ranges::any_of(web.received(), [&](const HttpListener::Request& request) {
      // A tilde may be sent as it is or escaped as %7E; both spell the same room.
      return request.target == fmt::format("/{}?roomid=0~Gone~~", path) ||
             request.target == fmt::format("/{}?roomid=0%7EGone%7E%7E", path);
    });
  };
  // The web server answers on its own thread, in real time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Each wait runs game frames while the listener collects requests. The loop ends early once both
  // have come; at the deadline it ends anyway, and the two checks below tell which one is absent.
  while (!(asked("GameEvent/Remove.php") && asked("UnitGameInvitation/Remove.php")) &&
         std::chrono::steady_clock::now() < deadline) {
    driver.wait(0.1f);
  }
  EXPECT_TRUE(asked("GameEvent/Remove.php")) << "still in the directory";
  EXPECT_TRUE(asked("UnitGameInvitation/Remove.php")) << "still among the invitations";
}

TEST_F(RoomBrowser, AnInvitationToAPasscodeRoomAsksItsPlayerForTheCode) {
  server.rooms = {
      {.name = "5~Owl~(Private)~*", .playerCount = 1, .maxPlayers = 10, .passcode = "4321"}};
  RoomSelectPanelController::presetRoomName = "5~Owl~(Private)~*";
  driver.run(
      "scene MainGamePlay\nexpect-text \"Enter Room Passcode.\" within 2\ntype 4321\ntap OK");
  driver.waitUntil(Realtime::inRoom, 1, "the invited player was not let in");
  EXPECT_EQ(Realtime::room()->name, "5~Owl~(Private)~*");
}

TEST_F(RoomBrowser, AnInvitationThatBringsThePasscodeJoinsWithoutAsking) {
  server.rooms = {
      {.name = "5~Owl~(Private)~*", .playerCount = 1, .maxPlayers = 10, .passcode = "4321"}};
  RoomSelectPanelController::presetRoomName = "5~Owl~(Private)~*";
  RoomSelectPanelController::presetPasscode = "4321";
  driver.run("scene MainGamePlay");
  driver.waitUntil(Realtime::inRoom, 2, "the invited player was not let in");
  EXPECT_EQ(Realtime::room()->name, "5~Owl~(Private)~*");
  EXPECT_FALSE(Driver::shows("Enter Room Passcode."));
  // What the player's own invitations then carry.
  EXPECT_EQ(RoomSelectPanelController::roomPasscode, "4321");
}

// A Hard room keeps each side to half of its places; the other difficulties do not count.
TEST_F(RoomBrowser, AHardRoomTurnsAwayAJoinerWhoseSideHasHalfItsPlaces) {
  struct Case {
    GameDiffMode difficulty;
    int side;
    int onThatSide;
    const char* refusal;  ///< empty: the player joins
  };
  // Half of 10 places is 5: with 5 on the joiner's side a Hard room refuses, with 4 it admits, and
  // a Realistic room admits even with 5.
  const Case cases[] = {
      {GameDiffMode::Hard, kAllies, 5, "Please switch  to team AXIS (Japan/Germany)."},
      {GameDiffMode::Hard, kAxis, 5, "Please switch  to team ALLIES (USA/Britain)."},
      {GameDiffMode::Hard, kAllies, 4, ""},
      {GameDiffMode::Realistic, kAllies, 5, ""},
  };
  for (const Case& c : cases) {
    Battle::choose({.difficulty = c.difficulty});
    Global::playOnlineMode = true;
    const int other = c.side == kAllies ? kAxis : kAllies;
    server.rooms = {{.name = "3.5~Hawk~~",
                     .playerCount = c.onThatSide + 1,
                     .maxPlayers = 10,
                     .properties = {{toText(c.side), c.onThatSide}, {toText(other), 1}}}};
    enter();
    Global::playerSide = c.side;
    driver.run("tap \"Room 0\" within 1\nwait 0.5");
    // Tests the first character, so refusal may be empty but must not be null.
    if (*c.refusal) {
      EXPECT_TRUE(Driver::shows(c.refusal)) << c.side;
      EXPECT_FALSE(Realtime::inRoom());
    } else {
      driver.waitUntil(Realtime::inRoom, 1, "the joiner was turned away");
    }
    // The cases share one driver and one server, so each has to leave its room before the next
    // enters.
    Realtime::disconnect();
  }
}

}  // namespace
}  // namespace skyrend
