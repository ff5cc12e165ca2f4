/*
 * Plays four players against running services over HTTP, on each database, to check who may manage
 * a squadron, what its record accepts, where its mail may go, and how invitations and the room
 * directory follow the live rooms. SetUp lets Ace found the squadron, and the tests build their
 * calls on it with as(), on(), key() and join(). Rooms exist for the services through the reports
 * of a ReportingProcess; each report replaces the one before, so a room left out of the next one
 * has ended. Some tests open the services' database as well, to look at stored rows or to age
 * them.
 */
#include <soci/soci.h>

#include "server/storage/database.h"
#include "server/support/live_room_reports.h"
#include "server/support/on_each_database.h"
#include "server/support/running_services.h"

namespace skyrend {
namespace {

namespace json = boost::json;

/// A squadron founded by Ace, with Bee and Cee as players who may join it.
class Squadron : public OnEachDatabase {
 protected:
  void SetUp() override {
    OnEachDatabase::SetUp();
    // A skip in the base class returns only from its own SetUp, so this one has to ask and stop by
    // itself.
    if (IsSkipped()) return;
    services_ = std::make_unique<RunningServices>(GetParam());
    for (const char* name : {"Ace", "Bee", "Cee", "Dee"}) {
      // Each player has a client, and so a session, of their own. A std::map does not move its
      // elements, so the references that as() hands out stay valid while others are added.
      ServicesClient& client = players_.emplace(name, services_->client()).first->second;
      ids_[name] =
          std::string(client.loginDevice(std::string("device-") + name).at("playerId").as_string());
      client.call("UpdateDisplayName", {{"displayName", name}});
    }
    const ServicesReply created = as("Ace").call("CreateGroup", {{"groupName", "jg52"}});
    ASSERT_EQ(created.status, 200) << created.body;
    group_ = std::string(created.json().at("group").at("id").as_string());
    // The roles as the game's creation form sets them up.
    ASSERT_EQ(
        as("Ace").call("CreateRole", on({{"roleId", "officers"}, {"roleName", "Officer"}})).status,
        200);
    // The group already has a role `members` when it is created, so that one is renamed, while
    // `officers` had to be created.
    ASSERT_EQ(
        as("Ace").call("UpdateRole", on({{"roleId", "members"}, {"roleName", "Private"}})).status,
        200);
    // The squadron is made in two parts: CreateGroup yields the id, and this call adds the record
    // under it with tag, name, description, motto and mail address. The tag is the same as the
    // group's name.
    ASSERT_EQ(as("Ace")
                  .get("/Unit/Create.php?id=" + group_ +
                       "&tag=jg52&name=Jagdgeschwader&desc=Fighters&motto=Up&email=" +
                       queryValue("cmd@jg52.example"))
                  .status,
              200);
  }

  ServicesClient& as(const std::string& name) { return players_.at(name); }
  // The services name a player by the id from the login, never by the short name the tests use;
  // at() throws for a name that did not log in.
  json::object key(const std::string& name) {
    return {{"id", ids_.at(name)}, {"type", "title_player_account"}};
  }
  // Takes the fields by value and adds the group's id, so on({}) is a request that holds nothing
  // else.
  json::object on(json::object fields) {
    fields["groupId"] = group_;
    return fields;
  }
  /// Applies as `name` and is accepted by `by`.
  void join(const std::string& name, const std::string& by = "Ace") {
    ASSERT_EQ(as(name).call("ApplyToGroup", on({})).status, 200);
    ASSERT_EQ(as(by).call("AcceptGroupApplication", on({{"entity", key(name)}})).status, 200);
  }
  /// Role id of each member, in the order listed.
  std::map<std::string, std::string> roles() {
    // The list is asked for as Ace, who belongs to the squadron in all the tests. A player who is
    // not a member gets no entry, so tests look for absence with count(), since at() would throw.
    std::map<std::string, std::string> held;
    const json::object members = as("Ace").call("ListGroupMembers", on({})).json();
    for (const json::value& role : members.at("roles").as_array()) {
      for (const json::value& member : role.at("members").as_array()) {
        const std::string id(member.at("lineage").at("master_player_account").at("id").as_string());
        // The reply holds ids only, so each is looked up backwards in ids_ to get the short name;
        // an id that is not there is passed over.
        for (const auto& [name, known] : ids_) {
          if (known == id) held[name] = std::string(role.at("roleId").as_string());
        }
      }
    }
    return held;
  }
  /// A room of the region eu with these players, the first its master, and its side counts.
  LiveRoom liveRoom(const std::string& name, const std::vector<std::string>& players,
                    int allies = 0, int axis = 0) {
    LiveRoom room{.region = "eu",
                  .gameVersion = "Skyrend_3.3_x",
                  .name = name,
                  .maxPlayers = 24,
                  .allies = allies,
                  .axis = axis};
    // Known names become the players' ids, while others, such as "p3", go in as they stand and
    // merely take up places.
    for (const std::string& player : players) {
      room.players.push_back(ids_.contains(player) ? ids_.at(player) : player);
    }
    // The list must not be empty, as its first player becomes the master.
    room.master = room.players.front();
    return room;
  }
  // Reads the code in the reply's body, which tells apart refusals that the HTTP status alone may
  // not; a body without one throws.
  static int code(const ServicesReply& reply) {
    return static_cast<int>(reply.json().at("code").as_int64());
  }
  std::vector<std::string> outbox() {
    Database database(services_->folder() + "/services.db", services_->database(), 1);
    soci::session sql(database.pool());
    std::vector<std::string> mails;
    soci::rowset<soci::row> rows = (sql.prepare << "SELECT recipient FROM mail_outbox");
    for (const soci::row& row : rows) mails.push_back(row.get<std::string>(0));
    return mails;
  }

  std::unique_ptr<RunningServices> services_;
  std::map<std::string, ServicesClient> players_;
  std::map<std::string, std::string> ids_;
  std::string group_;
};

// Takes Bee from Private to Officer and back, and then out of the squadron with a ban, checking at
// each stage what the role allows.
TEST_P(Squadron, MembersJoinRiseAndFallAndABannedPlayerCannotApplyAgain) {
  join("Bee");
  join("Cee");
  EXPECT_EQ(roles(), (std::map<std::string, std::string>{
                         {"Ace", "admins"}, {"Bee", "members"}, {"Cee", "members"}}));
  const ServicesReply membership = as("Bee").call("ListMembership");
  EXPECT_EQ(membership.json().at("groups").at(0).at("groupName").as_string(), "jg52");

  ASSERT_EQ(as("Ace")
                .call("ChangeMemberRole", on({{"members", json::array{key("Bee")}},
                                              {"originRoleId", "members"},
                                              {"destinationRoleId", "officers"}}))
                .status,
            200);
  // The role has to change on the server before the next calls, which rely on Bee's rights as an
  // Officer.
  EXPECT_EQ(roles().at("Bee"), "officers");
  // An Officer accepts applicants and removes Privates, but bans nobody and edits no Officer.
  ASSERT_EQ(as("Dee").call("ApplyToGroup", on({})).status, 200);
  EXPECT_EQ(
      as("Bee").call("ListGroupApplications", on({})).json().at("applications").as_array().size(),
      1u);
  EXPECT_EQ(as("Bee").call("AcceptGroupApplication", on({{"entity", key("Dee")}})).status, 200);
  // Dee joined a moment ago and is therefore a Private, whom an Officer may remove.
  EXPECT_EQ(as("Bee").call("RemoveMembers", on({{"members", json::array{key("Dee")}}})).status,
            200);
  // 2007 is the refusal for lack of rights. Cee is only a Private, so it is the ban itself that an
  // Officer may not do, while the next call fails because of whom it is aimed at.
  EXPECT_EQ(code(as("Bee").call("BlockEntity", on({{"entity", key("Cee")}}))), 2007);
  EXPECT_EQ(code(as("Bee").call("RemoveMembers", on({{"members", json::array{key("Ace")}}}))),
            2007);

  ASSERT_EQ(as("Ace")
                .call("ChangeMemberRole", on({{"members", json::array{key("Bee")}},
                                              {"originRoleId", "officers"},
                                              {"destinationRoleId", "members"}}))
                .status,
            200);
  ASSERT_EQ(as("Ace").call("BlockEntity", on({{"entity", key("Bee")}})).status, 200);
  // The ban and the removal are separate calls. With both done, Bee is no longer a member, and the
  // next application can only fail because of the ban.
  ASSERT_EQ(as("Ace").call("RemoveMembers", on({{"members", json::array{key("Bee")}}})).status,
            200);
  EXPECT_EQ(roles().count("Bee"), 0u);
  // The two codes tell the reasons apart: 1357 answers a banned player, 1359 one who is a member
  // already.
  EXPECT_EQ(code(as("Bee").call("ApplyToGroup", on({}))), 1357);
  EXPECT_EQ(code(as("Cee").call("ApplyToGroup", on({}))), 1359);

  // The record's member count is the server's own, whatever a viewer reports.
  ASSERT_EQ(as("Cee").get("/Unit/MemberCountUpdate.php?id=" + group_ + "&count=90").status, 200);
  // Ace and Cee are left, so the count is 2 although 90 was reported. Comparing the position also
  // checks the length of what precedes the mail address: 34 characters of fields, one separator
  // and the group's id, so 51 for an id of 16 characters. A missing match gives npos and fails
  // too.
  EXPECT_EQ(as("Cee").get("/Unit/Get.php?id=" + group_).body.find(";cmd@jg52.example;2;100;"),
            std::string("jg52;Jagdgeschwader;Up;Fighters;;0").size() + group_.size() + 1);
  // In the list a semicolon separates the fields and a tilde ends each squadron.
  EXPECT_EQ(as("Cee").get("/Unit/Listn.php?offset=0&limit=25").body,
            group_ + ";Jagdgeschwader;2;100~");
}

TEST_P(Squadron, APrivateCannotDoAnOfficersWorkEvenByCallingTheServer) {
  join("Cee");
  // With a real application waiting, the attempt to accept Dee fails because of Cee's role and not
  // because there is nothing to accept.
  ASSERT_EQ(as("Dee").call("ApplyToGroup", on({})).status, 200);
  // Kept to show after the refusals that not one character of the record has changed.
  const std::string before = as("Ace").get("/Unit/Get.php?id=" + group_).body;
  const std::vector<std::pair<std::string, json::object>> calls{
      {"AcceptGroupApplication", on({{"entity", key("Dee")}})},
      {"ListGroupApplications", on({})},
      {"BlockEntity", on({{"entity", key("Dee")}})},
      {"UpdateGroup", on({{"groupName", "taken"}})},
      {"DeleteGroup", on({})},
      {"UpdateRole", on({{"roleId", "members"}, {"roleName", "Serfs"}})},
      {"ChangeMemberRole", on({{"members", json::array{key("Ace")}},
                               {"originRoleId", "admins"},
                               {"destinationRoleId", "members"}})},
      {"RemoveMembers", on({{"members", json::array{key("Ace")}}})},
  };
  // The calls are sent straight to the server with well-formed fields, so the refusal must come
  // from the server's own check of the role.
  for (const auto& [name, fields] : calls) {
    const ServicesReply refused = as("Cee").call(name, fields);
    EXPECT_EQ(refused.status, 403) << name;
    EXPECT_EQ(code(refused), 2007) << name;
  }
  // Nor by the web paths: the record, its notice and the group stay as they were.
  EXPECT_EQ(as("Cee")
                .get("/Unit/Update3.php?name=Hijacked&tag=jg52&motto=Up&desc=Fighters&"
                     "notice=x&id=" +
                     group_ + "&email=a%40b.example&weblink=")
                .status,
            403);
  EXPECT_EQ(as("Cee").get("/Unit/Delete.php?id=" + group_).status, 403);
  EXPECT_EQ(roles().at("Ace"), "admins");
  EXPECT_EQ(as("Ace").get("/Unit/Get.php?id=" + group_).body, before);

  // An Officer edits the notice and nothing else; a non-member nothing at all.
  join("Bee");
  ASSERT_EQ(as("Ace")
                .call("ChangeMemberRole", on({{"members", json::array{key("Bee")}},
                                              {"originRoleId", "members"},
                                              {"destinationRoleId", "officers"}}))
                .status,
            200);
  // An update carries the whole record. These fields repeat what is stored, so that each request
  // below differs only in the name or notice put in front of them.
  const std::string record = "&tag=jg52&motto=Up&desc=Fighters&id=" + group_ +
                             "&email=" + queryValue("cmd@jg52.example") + "&weblink=";
  EXPECT_EQ(as("Bee").get("/Unit/Update3.php?name=Jagdgeschwader&notice=Briefing" + record).status,
            200);
  // "Briefing" is stored by now, which leaves the name as the only change and so the only ground
  // for the refusal.
  EXPECT_EQ(as("Bee").get("/Unit/Update3.php?name=Renamed&notice=Briefing" + record).status, 403);
  EXPECT_EQ(as("Dee").get("/Unit/Update3.php?name=Jagdgeschwader&notice=Mine" + record).status,
            403);
  // The notice must still be Bee's, which shows that the two refused updates after it wrote
  // nothing.
  EXPECT_NE(as("Ace").get("/Unit/Get.php?id=" + group_).body.find(";Briefing;"), std::string::npos);
}

// Records travel as plain text split by separators, so a separator inside a value would shift the
// fields that follow it for whoever reads the record.
TEST_P(Squadron, RecordsRefuseTheirSeparatorsAndTagsStayUnique) {
  const std::string head = "/Unit/Update3.php?id=" + group_ +
                           "&tag=jg52&motto=Up&email=" + queryValue("cmd@jg52.example") +
                           "&weblink=&name=";
  // The third name holds an encoded line break, which is refused here although a notice may
  // contain one, as shown below.
  for (const std::string& name : {"Jag;dgeschwader", "Jag~dgeschwader", "Jag%0Adgeschwader"}) {
    EXPECT_EQ(as("Ace").get(head + name + "&desc=d&notice=n").status, 400) << name;
  }
  EXPECT_EQ(as("Ace").get(head + "Jagdgeschwader&desc=d&notice=" + queryValue("a;b")).status, 400);
  // queryValue encodes the text, so that & and = and # arrive as part of the notice instead of
  // splitting the query.
  EXPECT_EQ(as("Ace")
                .get(head + "Jagdgeschwader&desc=d&notice=" + queryValue("Line one\nA & B = C #1"))
                .status,
            200);
  EXPECT_NE(as("Ace").get("/Unit/Get.php?id=" + group_).body.find(";Line one\nA & B = C #1;"),
            std::string::npos);

  // Names are compared without regard to case: "JG52" clashes with "jg52", and "STG2" with the
  // "stg2" that Bee founds in between. 1368 is the refusal for a name already taken.
  EXPECT_EQ(code(as("Bee").call("CreateGroup", {{"groupName", "JG52"}})), 1368);
  ASSERT_EQ(as("Bee").call("CreateGroup", {{"groupName", "stg2"}}).status, 200);
  EXPECT_EQ(code(as("Ace").call("UpdateGroup", on({{"groupName", "STG2"}}))), 1368);
  // Nor may the record take a tag that its group does not hold.
  EXPECT_EQ(as("Ace")
                .get("/Unit/Update3.php?id=" + group_ +
                     "&tag=stg2&motto=Up&email=" + queryValue("cmd@jg52.example") +
                     "&weblink=&name=Jagdgeschwader" + "&desc=d&notice=n")
                .status,
            400);
}

// The refused mails come first and must not use up the limit, or Cee's first proper mail would
// fail.
TEST_P(Squadron, MailGoesFromMembersToSupportOrTheirOwnSquadronOnceAMinute) {
  join("Cee");
  const auto mail = [&](const std::string& who, const std::string& address,
                        const std::string& subject = "Report") {
    return as(who)
        .get("/Mail/Send.php?fromName=Cee&from=" + queryValue("cee@example.org") +
             "&address=" + queryValue(address) + "&subject=" + queryValue(subject) +
             "&body=" + queryValue("Chat log\nline"))
        .status;
  };
  EXPECT_EQ(mail("Dee", "support@skyrend.invalid"), 403);  // not in a squadron
  EXPECT_EQ(mail("Cee", "anyone@example.org"), 403);
  // A line break in the subject could start a header of its own, here a Bcc to a stranger, so the
  // mail is refused outright rather than sent with the break removed.
  EXPECT_EQ(mail("Cee", "support@skyrend.invalid", "Report\r\nBcc: anyone@example.org"), 400);
  EXPECT_EQ(mail("Cee", "support@skyrend.invalid"), 200);
  // This passes right after the mail before it because it goes to another address; the next one
  // repeats the first address within the minute and gets 429.
  EXPECT_EQ(mail("Cee", "cmd@jg52.example"), 200);
  EXPECT_EQ(mail("Cee", "support@skyrend.invalid"), 429);
  // Only the two accepted mails may be in the outbox; the four refused ones leave no row.
  EXPECT_EQ(outbox(), (std::vector<std::string>{"support@skyrend.invalid", "cmd@jg52.example"}));
}

TEST_P(Squadron, TheTotalScoreGrowsByWhatMembersBattlesScored) {
  join("Cee");
  ASSERT_EQ(
      as("Cee")
          .get("/Leaderboard/Add.php?playerID=platform-Cee&teamID=jg52&callsign=Cee&airkill=1&"
               "groundkill=0&navalkill=0&death=0&bailout=0&victory=1&friendly=0&"
               "rescue=0&score=40")
          .status,
      200);
  // The score sent here is ignored. The squadron gains the 40 points from Cee's recorded battle,
  // and the second call adds nothing, as those points are already counted; a total of 100040 or 80
  // would miss the ";40;" below.
  EXPECT_EQ(as("Cee").get("/Unit/TotalScoreAdd.php?id=" + group_ + "&score=100000").status, 200);
  EXPECT_EQ(as("Cee").get("/Unit/TotalScoreAdd.php?id=" + group_ + "&score=100000").status, 200);
  EXPECT_EQ(as("Dee").get("/Unit/TotalScoreAdd.php?id=" + group_ + "&score=5").status, 403);
  EXPECT_NE(as("Ace").get("/Unit/Get.php?id=" + group_).body.find(";Fighters;;40;"),
            std::string::npos);
}

// Follows one invitation and one directory entry from publishing to removal, with players who may
// see or publish them and players who may not.
TEST_P(Squadron, InvitationsReachTheSquadronOnlyAndTheDirectoryItsOwnVersion) {
  join("Cee");
  ReportingProcess rooms(services_->port(), services_->tickets());
  // The rooms have to be reported before anything is published for them. The first name holds a
  // space and an @ to check that such names survive the encoding both ways.
  rooms.report({liveRoom("Room A@x", {"Ace", "Cee", "p3", "p4", "p5"}, 3, 2),
                liveRoom("Open", {"Ace", "p2", "p3"})});
  // An invitation's version carries the group's id between game version and region, as in 3.3_G_eu
  // for a group G; the public directory uses plain 3.3_eu.
  const std::string version = "3.3_" + group_ + "_eu";
  const std::string invite =
      "/UnitGameInvitation/Create.php?roomid=Room%20A%40x&terrain=Ocean&"
      "creator=" +
      queryValue("Ace (3 Allies vs 2 Axis)") + "&version=" + version +
      "&mode=1&connection=" + queryValue("OceanT@Mission1") + "&playercount=5&inviteSide=2" +
      "&passcode=482913";
  ASSERT_EQ(as("Ace").get(invite).status, 200);
  EXPECT_EQ(as("Dee").get(invite).status, 403);
  // The passcode comes apart from the room's name, and to the squadron's members alone.
  EXPECT_EQ(
      as("Cee").get("/UnitGameInvitation/List.php?version=" + version).body,
      "Room A@x|Ocean|Ace (3 Allies vs 2 Axis)|" + version + "|1|5|OceanT@Mission1||2|482913+");
  const auto stranger = as("Dee").get("/UnitGameInvitation/List.php?version=" + version);
  EXPECT_EQ(stranger.status, 403);
  // The refusal itself must not give the passcode away either.
  EXPECT_EQ(stranger.body.find("482913"), std::string::npos);
  {
    // Looks at the stored row itself: the passcode must be there, yet not as the digits that
    // members are shown.
    Database database(services_->folder() + "/services.db", services_->database(), 1);
    soci::session sql(database.pool());
    std::string stored;
    sql << "SELECT passcode FROM unit_game_invitations", soci::into(stored);
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("482913"), std::string::npos) << "kept in the clear";
  }
  // Cee did not create the invitation. The call still answers 200, but the invitation has to stay
  // in the list.
  ASSERT_EQ(as("Cee").get("/UnitGameInvitation/Remove.php?roomid=Room%20A%40x").status, 200);
  EXPECT_FALSE(as("Cee").get("/UnitGameInvitation/List.php?version=" + version).body.empty());

  const std::string announce =
      "/GameEvent/Create.php?terrain=Ocean&creator=Ace&version=3.3_eu&"
      "mode=2&connection=OceanT%40M1&playercount=3&roomid=";
  ASSERT_EQ(as("Ace").get(announce + "Open").status, 200);
  EXPECT_EQ(as("Ace").get(announce + "My%20Private%20room").status, 400);
  EXPECT_EQ(as("Ace").get(announce + queryValue("1700000000~Ace~~*")).status, 400);
  // %7C is the bar that separates the fields of a directory entry, so it cannot be part of a
  // room's name.
  EXPECT_EQ(as("Ace").get(announce + "Bad%7Cname").status, 400);
  // Bee is not in the room, which is reported with Ace as its master.
  EXPECT_EQ(as("Bee").get(announce + "Open").status, 403);
  EXPECT_EQ(as("Bee").get("/GameEventDataGet1.php?version=3.3_eu").body,
            "Open|Ocean|Ace|3.3_eu|2|3|OceanT@M1+");
  // Reading the directory must not use up its entries.
  EXPECT_EQ(as("Bee").get("/GameEventDataGet1.php?version=3.3_eu").body,
            "Open|Ocean|Ace|3.3_eu|2|3|OceanT@M1+")
      << "a second look finds the same";
  // The same game version in another region has a directory of its own.
  EXPECT_EQ(as("Bee").get("/GameEventDataGet1.php?version=3.3_us").body, "");
  ASSERT_EQ(as("Ace").get("/GameEvent/Remove.php?roomid=Open").status, 200);
  EXPECT_EQ(as("Bee").get("/GameEventDataGet1.php?version=3.3_eu").body, "");
}

// The directory and the invitations hold rooms that are open on a rooms server, with the counts
// of the room as it is, and only their players publish them.
TEST_P(Squadron, TheDirectoryAndInvitationsFollowTheLiveRoom) {
  join("Bee");
  join("Cee");
  const std::string version = "3.3_" + group_ + "_eu";
  // The text claims 9 against 9 and 18 players, which fits none of the rooms below, so the lists
  // show whether the counts come from the publisher or from the room.
  const auto invite = [&](const std::string& room, int side = 1) {
    return "/UnitGameInvitation/Create.php?roomid=" + queryValue(room) +
           "&terrain=Ocean&creator=" + queryValue("Ace (9 Allies vs 9 Axis)") +
           "&version=" + version + "&mode=1&connection=" + queryValue("OceanT@Mission1") +
           "&playercount=18&inviteSide=" + std::to_string(side);
  };
  const auto announce = [](const std::string& room, const std::string& region = "eu") {
    return "/GameEvent/Create.php?roomid=" + queryValue(room) +
           "&terrain=Ocean&creator=" + queryValue("Ace (9 Allies vs 9 Axis)") + "&version=3.3_" +
           region + "&mode=1&connection=OceanT%40M1&playercount=18";
  };
  const auto invitations = [&] {
    return as("Bee").get("/UnitGameInvitation/List.php?version=" + version).body;
  };
  const auto directory = [&] {
    return as("Bee").get("/GameEventDataGet1.php?version=3.3_eu").body;
  };

  // Nothing is published for a room that no rooms server holds.
  EXPECT_EQ(code(as("Ace").get(invite("Nowhere"))), 2016);
  EXPECT_EQ(code(as("Ace").get(announce("Nowhere"))), 2016);

  ReportingProcess rooms(services_->port(), services_->tickets());
  LiveRoom hard = liveRoom("Hard", {"Ace", "Cee", "p3"}, 2, 1);
  LiveRoom locked = liveRoom("Locked", {"Ace"});
  locked.passcode = true;
  LiveRoom small = liveRoom("Small", {"Ace", "p2"}, 2, 0);
  // Four places make two for each side. The two Allies fill side 1, while side 2 is still free, so
  // the invitations below differ only in the side they name.
  small.maxPlayers = 4;
  rooms.report({hard, locked, small});
  // The room of that name in another region is not this one.
  EXPECT_EQ(code(as("Ace").get(announce("Hard", "us"))), 2016);
  // Only the master client announces a room, and only a player in it invites to it.
  EXPECT_EQ(as("Cee").get(announce("Hard")).status, 403);
  EXPECT_EQ(as("Bee").get(invite("Hard")).status, 403);
  // Ace is the master here, so the refusal is due to the room's passcode.
  EXPECT_EQ(as("Ace").get(announce("Locked")).status, 400);
  EXPECT_EQ(code(as("Ace").get(invite("Small", 1))), 2017) << "its side has no place left";
  ASSERT_EQ(as("Ace").get(announce("Hard")).status, 200);
  ASSERT_EQ(as("Cee").get(invite("Hard")).status, 200);
  ASSERT_EQ(as("Ace").get(invite("Small", 2)).status, 200);
  // The counts are the room's, whatever the publisher said.
  EXPECT_EQ(directory(), "Hard|Ocean|Ace (2 Allies vs 1 Axis)|3.3_eu|1|3|OceanT@M1+");
  const std::string listed = invitations();
  EXPECT_NE(
      listed.find("Small|Ocean|Ace (2 Allies vs 0 Axis)|" + version + "|1|2|OceanT@Mission1||2|+"),
      std::string::npos)
      << listed;
  EXPECT_NE(
      listed.find("Hard|Ocean|Ace (2 Allies vs 1 Axis)|" + version + "|1|3|OceanT@Mission1||1|+"),
      std::string::npos)
      << listed;

  // The squadron's invitation stays its inviter's while they are in the room and announce it,
  // and passes to another member in it once they stop or go; another squadron invites its own.
  EXPECT_EQ(code(as("Ace").get(invite("Hard"))), 2002);
  {
    Database database(services_->folder() + "/services.db", services_->database(), 1);
    soci::session sql(database.pool());
    // Puts the last announcement 61 seconds into the past instead of waiting, so that Cee counts
    // as having stopped and Ace can take the invitation over.
    sql << "UPDATE unit_game_invitations SET updated_at = updated_at - 61 WHERE room_id = 'Hard'";
  }
  ASSERT_EQ(as("Ace").get(invite("Hard")).status, 200) << "the one who stopped announcing";
  // Dee founds a second squadron with a record of its own, to show that two squadrons can invite
  // to the same room without touching each other's invitation.
  const std::string other = std::string(as("Dee")
                                            .call("CreateGroup", {{"groupName", "jg53"}})
                                            .json()
                                            .at("group")
                                            .at("id")
                                            .as_string());
  ASSERT_EQ(as("Dee")
                .get("/Unit/Create.php?id=" + other +
                     "&tag=jg53&name=Second&desc=Fighters"
                     "&motto=On&email=" +
                     queryValue("cmd@jg53.example"))
                .status,
            200);
  // Ace is gone from "Hard", which frees the invitation for Cee, and Dee is now in it and may
  // therefore invite as well.
  rooms.report({liveRoom("Hard", {"Cee", "Dee", "p3"}, 2, 1), locked, small});
  ASSERT_EQ(as("Cee").get(invite("Hard")).status, 200) << "the one who left";
  const std::string theirs = "3.3_" + other + "_eu";
  std::string theirInvite = invite("Hard");
  // invite() always writes the first squadron's version, so that part of the address is exchanged
  // for the second one's.
  theirInvite.replace(theirInvite.find(version), version.size(), theirs);
  ASSERT_EQ(as("Dee").get(theirInvite).status, 200);
  EXPECT_EQ(as("Dee").get("/UnitGameInvitation/List.php?version=" + theirs).body.find("Hard|"), 0U);
  EXPECT_NE(invitations().find("Hard|"), std::string::npos) << "one squadron's stays its own";
  // A side that fills leaves the list at once, before its inviter removes the invitation.
  ASSERT_NE(invitations().find("Small|"), std::string::npos);
  // With two Axis players side 2 is full as well, so the invitation to it no longer has a place to
  // offer.
  small.axis = 2;
  rooms.report({hard, locked, small});
  EXPECT_EQ(invitations().find("Small|"), std::string::npos) << invitations();

  // A room that stops taking players leaves the lists; one that ends takes its entries along.
  hard.open = false;
  // "Hard" is still reported but closed, so its entries are hidden from both lists.
  rooms.report({hard, small});
  EXPECT_EQ(directory(), "");
  EXPECT_EQ(invitations().find("Hard|"), std::string::npos);
  // Now the room is missing from the report altogether, which ends it and removes its entries for
  // good, unlike the closing before.
  rooms.report({small});
  EXPECT_EQ(code(as("Cee").get(invite("Hard"))), 2016);
  hard.open = true;
  rooms.report({small, hard});
  // The reopened room has the same name and the same players, yet it has to be announced anew.
  EXPECT_EQ(directory(), "") << "an entry of a room that ended does not come back with its name";

  // When the master leaves, the next master takes the entry over.
  ASSERT_EQ(as("Ace").get(announce("Hard")).status, 200);
  // Cee is listed first and so becomes the master, while Ace has left the room and may no longer
  // announce it.
  rooms.report({small, liveRoom("Hard", {"Cee", "p3"}, 1, 1)});
  EXPECT_EQ(as("Ace").get(announce("Hard")).status, 403);
  ASSERT_EQ(as("Cee").get(announce("Hard")).status, 200);
  // The entry was first announced by Ace, but Cee has taken it over and can remove it.
  ASSERT_EQ(as("Cee").get("/GameEvent/Remove.php?roomid=Hard").status, 200);
  EXPECT_EQ(directory(), "");
}

ON_EACH_DATABASE(Squadron);

}  // namespace
}  // namespace skyrend
