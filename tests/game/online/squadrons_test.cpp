/*
 * Tests the squadron features at two levels. Parsing, chat, pricing and role rules are static
 * functions called with literal input, while the panels are spawned from YAML and driven through
 * their handlers. There a fake backend answers the group calls from canned replies and records
 * their names, and a local HTTP listener plays the web service. CorvaCloudAPI::URL is static, so
 * each test that uses the web points it at its own listener before a request goes out. Answers
 * from the listener take real time, so those tests run frames until a condition holds or five
 * seconds pass.
 */
#include "drive/driver.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/net/chat/room_chat.h"
#include "game/online/corva_cloud_api.h"
#include "game/online/military_unit_manager.h"
#include "game/online/playfab_login.h"
#include "game/online/squadrons/game_invitations.h"
#include "game/online/squadrons/squadron_panels.h"
#include "game/online/squadrons/unit_www_lib.h"
#include "support/fake_backend.h"
#include "support/http_listener.h"
#include "support/test.h"

namespace skyrend {
namespace {

using Answer = HttpListener::Answer;

class SquadronClient : public testing::Test {
 protected:
  Driver driver{{.dataFolder = "", .firstScene = "empty"}};
};

TEST_F(SquadronClient, ARecordsValueReachesTheServiceWhole) {
  HttpListener server([](const auto&) { return Answer{.body = "OK"}; });
  CorvaCloudAPI::URL = server.address() + "/";
  UnitWWWLib& web = *spawnYaml("{UnitWWWLib: {}}").get<UnitWWWLib>();
  const WebRequest sent =
      web.UnitUpdate("g1", "Name", "TAG", "Up", "d", "Brief & 1=2 #3\nend", "a@b.example", "");
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!sent.isDone() && std::chrono::steady_clock::now() < end) Scene::runFrame();
  ASSERT_TRUE(sent.isDone());
  const std::string target = server.received().at(0).target;
  EXPECT_EQ(target,
            "/Unit/Update3.php?name=Name&tag=TAG&motto=Up&desc=d&notice=Brief%20%26%201%3D2%20%233"
            "%0Aend&id=g1&email=a%40b.example&weblink=");
}

TEST_F(SquadronClient, ListsSkipBadRecordsAndRecordsReadWhatParses) {
  // Two of the four records are skipped: one has too few fields and the other has "many" where a
  // number belongs. Bravo therefore comes second, and the empty piece after the last tilde makes
  // no record.
  const auto list = UnitWWWLib::parseList("id1;Alpha;5;20~id2;Bravo;20;20~short;x~id3;C;many;20~");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].name, "Bravo");
  EXPECT_EQ(list[1].memberMax, 20);
  EXPECT_TRUE(UnitWWWLib::parseList("").empty());

  bool complete = false;
  // The text ends in a semicolon, so its last field is empty. An empty last field still counts as
  // present, and the record is complete.
  const auto record = UnitWWWLib::parseRecord("g;TAG;Name;Up;Desc;Note;40;a@b;3;100;0;", &complete);
  ASSERT_TRUE(record && complete);
  EXPECT_EQ(record->totalScore, 40);
  EXPECT_EQ(record->webLink, "");
  // Reading stops at "lots", which is not a number. The record is still returned, but complete
  // turns false and memberMax keeps its 0, so a caller must look at the flag before relying on the
  // later fields.
  const auto broken = UnitWWWLib::parseRecord("g;TAG;Name;Up;Desc;Note;40;a@b;lots;100", &complete);
  EXPECT_FALSE(complete);
  EXPECT_EQ(broken->email, "a@b");  // fields before the one that failed are kept
  EXPECT_EQ(broken->memberMax, 0);
  // An empty text gives no record at all, which is a different result from an incomplete one.
  EXPECT_FALSE(UnitWWWLib::parseRecord(""));
}

TEST_F(SquadronClient, AnnouncedRoomsKeepTheirFieldsApartAndLoadOnlyKnownTemplates) {
  // Only the first of the five survives. The second has "one" where a number is expected, the
  // third names a path that climbs out of the folder, the fourth names an unknown terrain, and the
  // fifth has too few fields. The first room's name contains an at sign, which must not be
  // mistaken for the one between terrain and mission.
  const auto invitations = Announcements::parse(
      "r@1|Ocean|Ace (3 Allies vs 2 Axis)|v|1|x|Terrain_Midway@default|4|2|4321+"
      "r2|Ocean|Bee|v|one|x|Terrain_Midway@default|4|2+"
      "r3|Ocean|Cee|v|2|x|../../etc@default|4|2+"
      "r4|Ocean|Dee|v|2|x|Terrain_Nowhere@default|4|2+"
      "r5|Ocean|Eve|v|2+",
      8);
  ASSERT_EQ(invitations.size(), 1u);
  EXPECT_EQ(invitations[0].roomName, "r@1");
  EXPECT_EQ(invitations[0].terrainTemplate, "Terrain_Midway");
  EXPECT_EQ(invitations[0].missionTemplate, "default");
  // The 8 passed to parse is the zero-based position of the side: field 8 holds "2", and the
  // passcode "4321" follows it in field 9.
  EXPECT_EQ(invitations[0].side, 2);
  EXPECT_EQ(invitations[0].passcode, "4321");
  EXPECT_EQ(invitations[0].option, "Historic - Ocean  - by - Ace (3 Allies vs 2 Axis)");
  // A record counts only when its closing plus has arrived, so this one is dropped as cut off.
  EXPECT_TRUE(Announcements::parse("a|b|c|d|1|e|Terrain_Midway@default", -1).empty());
  // An invitation from a game that sends no passcode, and the directory, which has none.
  EXPECT_EQ(Announcements::parse("a|b|c|d|1|e|Terrain_Midway@default|4|2+", 8).at(0).passcode, "");
  // With -1 there is no side field, and the extra "9" must not be taken for a passcode.
  EXPECT_EQ(Announcements::parse("a|b|c|d|1|e|Terrain_Midway@default|9+", -1).at(0).passcode, "");
  EXPECT_EQ(Announcements::parse("a|b|c|d|0|e|Terrain_Midway@default+", -1).at(0).option,
            " - b  - by - c");
  EXPECT_EQ(Announcements::creatorText("Kowalski-Smith", 3, 2), "Kowalski (3 Allies vs 2 Axis)");
  EXPECT_EQ(Announcements::creatorText("Ace", 0, 1), "Ace (0 Allies vs 1 Axis)");
}

TEST_F(SquadronClient, RoomsAreAnnouncedWhileTheyHaveRoom) {
  using Refresh = GameEventCreatorScript::Refresh;
  // In a room for ten, seven players leave three places and the room is announced, eight leave two
  // and the notice stays as it is, and a full room loses its notice.
  EXPECT_EQ(GameEventCreatorScript::refreshFor(7, 10), Refresh::Announce);
  EXPECT_EQ(GameEventCreatorScript::refreshFor(8, 10), Refresh::Keep);
  EXPECT_EQ(GameEventCreatorScript::refreshFor(10, 10), Refresh::Remove);
  // A side may fill half of the room, so with 24 places it is full at 12.
  EXPECT_TRUE(UnitGameInvitationCreate::sideFull(12, 24));
  EXPECT_FALSE(UnitGameInvitationCreate::sideFull(11, 24));
}

TEST_F(SquadronClient, BattleLinesReachTheirSideUnlessAPeriodSendsThemToAll) {
  EXPECT_EQ(RoomChatBox::received("on me", 2, 2, "'Ace' (3)", 60), "['Ace' (3)] on me");
  // The two sides differ and the line has no closing period, so the result is empty, which means
  // that nothing is shown.
  EXPECT_EQ(RoomChatBox::received("on me", 2, 1, "'Ace' (3)", 60), "");
  EXPECT_EQ(RoomChatBox::received("on me.", 2, 1, "'Ace' (3)", 60), "['Ace' (3)] [ALL]: on me.");
  // The limit of 60 covers the "[ALL]: " mark and the text, but not the sender in front: 7
  // characters of mark leave room for 53 of the 99. The closing period is cut off as well, so it
  // must have been looked at before the cut.
  const std::string line = RoomChatBox::received(std::string(99, 'x') + ".", 1, 2, "s", 60);
  EXPECT_EQ(line, "[s] [ALL]: " + std::string(53, 'x'));

  // Case and punctuation do not hide a word, but a match has to be a whole word, or harmless words
  // that merely contain one would be refused.
  EXPECT_TRUE(ProfanityFilter::prohibited("what the SHIT was that"));
  EXPECT_TRUE(ProfanityFilter::prohibited("shit!"));
  EXPECT_FALSE(ProfanityFilter::prohibited("shiitake and scunthorpe"));
}

TEST_F(SquadronClient, TheFormsChecksAndTheRoleTableOfThePanels) {
  // This call passes every check, and each refusal below changes a single argument of it, so a
  // failure points to one rule. The semicolon in the motto matters because records are split at
  // semicolons.
  const std::string ok = PanelUnitCreate::refusal(3, "Eagles 88", "EAGL", "Up", "d", "a@b", 10);
  EXPECT_EQ(ok, "");
  EXPECT_NE(PanelUnitCreate::refusal(1000, "Eagles 88", "EAGL", "Up", "d", "a@b", 10), "");
  EXPECT_NE(PanelUnitCreate::refusal(3, "Eagles8", "EAGL", "Up", "d", "a@b", 10), "");
  EXPECT_NE(PanelUnitCreate::refusal(3, "Eagles 88", "EAG", "Up", "d", "a@b", 10), "");
  EXPECT_NE(PanelUnitCreate::refusal(3, "Eagles 88", "EAGL", "U;p", "d", "a@b", 10), "");
  EXPECT_NE(PanelUnitCreate::refusal(3, "Eagles 88", "EAGL", "Up", "d", "ab", 10), "");
  EXPECT_NE(PanelUnitCreate::refusal(3, "Eagles 88", "EAGL", "Up", "d", "a@b", 9), "");
  EXPECT_EQ(PanelUnitCreate::price(0), 0);
  EXPECT_EQ(PanelUnitCreate::price(25), 2500);
  // At 25 the price is 100 apiece, yet 31 costs 3000 and not 3100.
  EXPECT_EQ(PanelUnitCreate::price(31), 3000);

  // The limits fit one officer for every five: ten allow two but not three, and five allow one but
  // not two.
  EXPECT_TRUE(PanelMemberEditManager::officerAllowed(10, 2));
  EXPECT_FALSE(PanelMemberEditManager::officerAllowed(10, 3));
  EXPECT_TRUE(PanelMemberEditManager::officerAllowed(5, 1));
  EXPECT_FALSE(PanelMemberEditManager::officerAllowed(5, 2));
  EXPECT_TRUE(PanelMemberItem::editable("admins", "officers", false));
  // Equal roles are refused in each pair tried here, also between admins. The editor's role has to
  // stand above the role being edited.
  EXPECT_FALSE(PanelMemberItem::editable("admins", "admins", true));
  EXPECT_TRUE(PanelMemberItem::editable("officers", "members", false));
  EXPECT_FALSE(PanelMemberItem::editable("officers", "officers", false));
  EXPECT_FALSE(PanelMemberItem::editable("members", "members", false));
}

// A Commander whom a second squadron also accepted opens the own squadron, whose record the web
// service lost: the second squadron is left, the panel stays open on the first, and the members
// and applicants are still listed, waiting for the record only as long as it takes to answer.
TEST_F(SquadronClient, TheOwnSquadronPanelKeepsTheFirstUnitAndListsItsPeopleWithoutARecord) {
  FakeBackend& backend = FakeBackend::install();
  PlayfabLogin::playerEntityKey = {"me", "title_player_account"};
  // The order of the groups matters: g1 comes first and must be kept, g2 is the second membership
  // to leave, and g3 is an application still open that must be withdrawn.
  backend.replies = {
      {"ListMembership",
       R"({"groups": [{"group": {"id": "g1", "type": "group"}, "groupName": "jg52",
           "roles": [{"roleId": "admins", "roleName": "Commander"}]},
          {"group": {"id": "g2", "type": "group"}, "groupName": "stg2",
           "roles": [{"roleId": "members", "roleName": "Private"}]}]})"},
      {"ListMembershipOpportunities",
       R"({"applications": [{"group": {"id": "g3", "type": "group"}}], "invitations": []})"},
      {"ListGroupMembers",
       R"({"roles": [{"roleId": "admins", "roleName": "Commander", "members": [
           {"entity": {"id": "me", "type": "title_player_account"}, "lineage": {}}]}]})"},
      {"ListGroupApplications", R"({"applications": []})"},
      {"RemoveMembers", "{}"},
      {"RemoveGroupApplication", "{}"},
  };
  // An empty body is how the lost record shows itself, since parseRecord returns nothing for an
  // empty text.
  HttpListener web([](const auto&) { return Answer{.body = ""}; });
  CorvaCloudAPI::URL = web.address() + "/";
  // The panel is loaded inactive so that the chat can be switched off before the panel opens for
  // the first time.
  Object& menu = spawnYaml(R"(
    MessageBoxCaller:
    children:
      - {name: Groups, PlayfabGroupLib: {}, UnitWWWLib: {}}
      - {include: panels/menu/MySquadron, name: My Squadron, active: false}
  )");
  Object& panel = menu.child(1);
  panel.findDescendant("Chat")->setActive(false);  // the chat has no server here
  panel.setActive(true);
  // Counts the calls by name, so that one made twice shows up as well as one that is missing.
  const auto asked = [&](const std::string& call) {
    return std::count(backend.calls.begin(), backend.calls.end(), call);
  };
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The list of applications is the call to wait for. The other calls must have been made by the
  // time it goes out, because no further frame runs before they are counted.
  while (asked("ListGroupApplications") == 0 && std::chrono::steady_clock::now() < end) {
    Scene::runFrame();
  }
  EXPECT_EQ(asked("ListGroupApplications"), 1);
  EXPECT_EQ(asked("RemoveMembers"), 1);
  EXPECT_EQ(asked("RemoveGroupApplication"), 1);
  EXPECT_EQ(asked("ListMembership"), 1);  // withdrawing reloaded nothing
  EXPECT_TRUE(panel.active());
  EXPECT_EQ(MilitaryUnitManager::myUnitID, "g1");
  EXPECT_EQ(panel.get<PanelMyUnitManager>()->mygroupMemberCount, 1);
}

// The founder closes the form at once: the roles are still set up and the price still charged.
TEST_F(SquadronClient, AFoundingGoesOnWhenTheFormIsClosedAtOnce) {
  FakeBackend& backend = FakeBackend::install();
  HttpListener web([](const auto&) { return Answer{.body = "OK"}; });
  CorvaCloudAPI::URL = web.address() + "/";
  // The balance is 2600 and the founding costs 2500, so exactly 100 must be left. Charging twice
  // or not at all would both show.
  GlobalPilotProfile::SetGoldAmount(2600);
  GlobalPilotProfile::_ReadDataFromPrefs();
  Object& menu = spawnYaml(R"(
    MessageBoxCaller:
    children:
      - {name: Groups, PlayfabGroupLib: {}, UnitWWWLib: {}}
      - {name: Form, PanelUnitCreate: {playfabGroup: /Groups}}
  )");
  PanelUnitCreate& form = *menu.child(1).get<PanelUnitCreate>();
  form.unit_create_cost = 2500;
  // Calls the success handler directly, as if the backend had just created the group. The form is
  // then closed before a single frame has run, so whatever is still to do cannot depend on the
  // form being active.
  form.OnCreateGroupSuccess(R"({"group": {"id": "g9", "type": "group"}, "groupName": "EAGL"})");
  menu.child(1).setActive(false);
  Scene::runFor(1.5f);
  EXPECT_EQ(std::count(backend.calls.begin(), backend.calls.end(), "CreateRole"), 1);
  EXPECT_EQ(std::count(backend.calls.begin(), backend.calls.end(), "UpdateRole"), 2);
  EXPECT_EQ(GlobalPilotProfile::player_goldMedal_amount, 100);
  // The scene's time above can pass much faster than a real request travels, so the web call gets
  // its own wait.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (web.received().empty() && std::chrono::steady_clock::now() < end) Scene::runFrame();
  ASSERT_FALSE(web.received().empty());
  EXPECT_TRUE(web.received().front().target.starts_with("/Unit/Create.php?id=g9&"));
}

// A report that the service refuses says so, and no copy follows it.
TEST_F(SquadronClient, ARefusedReportShowsWhyAndSendsNoCopy) {
  FakeBackend::install();
  HttpListener web([](const auto&) { return Answer{.status = 429}; });
  CorvaCloudAPI::URL = web.address() + "/";
  // The unit's panel stays inactive because the reporter needs only the email address that is set
  // on it below.
  Object& menu = spawnYaml(R"(
    MessageBoxCaller:
    children:
      - {name: Groups, UnitWWWLib: {}}
      - {name: Unit, active: false, PanelMyUnitManager: {}}
      - {name: Reporter, PanelMyUnitReportAbuse: {myUnit: /Unit}}
  )");
  menu.child(1).get<PanelMyUnitManager>()->mygroupEmail = "cmd@jg52.example";
  // Sends the message that carries the typed text, so no box has to be opened and filled in.
  menu.child(2).broadcast("MsgBoxOKInputButton_clicked", std::string("spam in the channel"));
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!Driver::shows("the service refused (429)") && std::chrono::steady_clock::now() < end) {
    Scene::runFrame();
  }
  EXPECT_TRUE(Driver::shows("the service refused (429)"));
  // Keeps running after the refusal, so that a delayed copy or a late success message would still
  // be caught by the two checks below.
  Scene::runFor(2.5f);
  EXPECT_FALSE(Driver::shows("Report has been sent."));
  EXPECT_EQ(web.received().size(), 1u);
}

// The list's own check of the player's membership before applying reaches every row: a full
// unit's row must not take the shared apply button away from the unit being applied to.
TEST_F(SquadronClient, ApplyingLeavesTheDetailsApplyButtonToTheChosenRow) {
  FakeBackend& backend = FakeBackend::install();
  HttpListener web([](const auto&) { return Answer{.body = ""}; });
  CorvaCloudAPI::URL = web.address() + "/";
  // Both rows refer to the same Apply button, so either of them can switch it on or off.
  Object& menu = spawnYaml(R"(
    MessageBoxCaller:
    children:
      - {name: Groups, PlayfabGroupLib: {}, UnitWWWLib: {}}
      - name: List
        PanelUnitManager: {}
        children:
          - {name: Apply, active: false}
          - {name: Open, PanelUnitItem: {buttonApply: /List/Apply}}
          - {name: Full, PanelUnitItem: {buttonApply: /List/Apply}}
  )");
  Object& list = menu.child(1);
  PanelUnitItem& open = *list.child(1).get<PanelUnitItem>();
  PanelUnitItem& full = *list.child(2).get<PanelUnitItem>();
  open.groupID = "g-open";
  open.groupMemberMax = 20;
  full.groupMemberCount = 20;
  full.groupMemberMax = 20;
  Scene::runFrame();
  // A reply without members leaves this unit at 0 of 20, which switches the shared button on. The
  // other row is set to 20 of 20 and would switch it off.
  open.OnListGroupMembers(R"({"roles": []})");
  ASSERT_TRUE(list.child(0).active());
  list.get<PanelUnitManager>()->SelectGroup("g-open");
  list.get<PanelUnitManager>()->ApplyButton_Click();
  // Exactly one application goes out, although the membership check reaches both rows.
  EXPECT_EQ(std::count(backend.calls.begin(), backend.calls.end(), "ApplyToGroup"), 1);
  EXPECT_TRUE(list.child(0).active());
}

// The invitations fold away to the side and come back where they were.
TEST_F(SquadronClient, TheInvitationsFoldAwayAndComeBack) {
  Object& notices = spawnYaml("{Canvas: {}, children: [{include: panels/menu/RoomNotices}]}");
  // The list's script sits on another object than the one that moves, so the panel's position is
  // what has to be watched.
  Object& panel = *notices.findDescendant("Invitation Panel");
  UnitGameInvitationList& list =
      *notices.findDescendant("Invitations")->get<UnitGameInvitationList>();
  Scene::runFrame();
  panel.setActive(true);
  list.RestoreButtonClick();  // never folded: stays
  EXPECT_EQ(panel.localPosition(), Vec3(0));
  driver.run("wait 0.2\ntap \"Fold Invitations\"\nwait 0.2");
  EXPECT_GT(panel.localPosition().x, 300);
  list.DismissButtonClick();  // folded twice: the place to come back to is still the first
  driver.run("tap \"Restore Invitations\"\nwait 0.2");
  EXPECT_EQ(panel.localPosition(), Vec3(0));
}

}  // namespace
}  // namespace skyrend
