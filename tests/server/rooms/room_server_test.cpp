/*
 * Drives a RoomServer in process, with no network: messages are encoded and handed straight to the
 * server, and whatever it sends out is decoded and kept for inspection. The fixture sets up a
 * room, forgets the traffic of the setup, and then each test plays one or more peers and checks
 * two things, who heard a message and under which reason a refused one was counted. Time is an
 * argument of every delivery, so the tests move the clock themselves and never wait.
 */
#include "server/rooms/room_server.h"

#include <gtest/gtest.h>

#include "services/realtime/wire.h"

namespace skyrend {
namespace {

using room_protocol::EventKind;
using room_protocol::Op;

struct Recorder final : RoomOutbox {
  std::map<int, std::vector<Values>> sent;  ///< by peer
  void send(const std::vector<int>& peers, int, const Bytes& message) override {
    for (const int peer : peers)
      sent[peer].push_back(*decodeFromWire(message, WirePlayers::Numbers));
  }
  void disconnect(int) override {}
};

/// A room of three honest players and one liar, who is neither master nor the owner of anything.
class RoomServerTest : public testing::Test {
 protected:
  // Peer numbers, which also serve as player numbers inside the room because the three join it in
  // this order.
  static constexpr int kMaster = 1, kHonest = 2, kLiar = 3;

  RoomServerTest() {
    for (const int peer : {kMaster, kHonest, kLiar}) {
      server_.connected(peer);
      const std::string user = fmt::format("user{}", peer);
      say(peer, {Op::Login, "eu", "1.0", user, user, true, key_.sign({user, user, "", 100})});
    }
    // The room has to exist before anyone can join it, and its creator becomes its master.
    say(kMaster, {Op::CreateRoom, room_protocol::packRoom({.name = "Dunes"}, {}), ""});
    say(kHonest, {Op::JoinRoom, "Dunes", ""});
    say(kLiar, {Op::JoinRoom, "Dunes", ""});
    // The ids end in the number of the player who makes them: 1001 from player 1, 1002 from player
    // 2. The tests lean on this, so 2002 is the honest player's and 2003 the liar's.
    relay(kMaster, instantiation(true, 1001));   // a gun of the room
    relay(kHonest, instantiation(false, 1002));  // the honest player's aircraft
    // Forgets the answers to the logins, joins and instantiations, so that a test counts only what
    // its own messages cause.
    heard_.sent.clear();
  }

  static Bytes instantiation(bool forRoom, int firstId) {
    return encodeForWire(
        {EventKind::Instantiate, "Gun", Vec3{}, Quat{1, 0, 0, 0}, Values{}, forRoom, firstId});
  }

  void say(int peer, const Values& message, int channel = 0) {
    // Each message arrives 10 ms after the last one, unless a test turns the clock back.
    server_.received(peer, channel, encodeForWire(message), now_ += 0.01, 0);
  }
  // A receiver of 0 addresses the others in the room, a player's number that player alone, and
  // kToMaster the master.
  void relay(int peer, const Bytes& event, int receiver = 0, int channel = 0) {
    say(peer, {Op::Relay, receiver, 0, event}, channel);
  }
  /// Everything that reached anyone but the sender.
  std::size_t reachedOthers(int sender) {
    std::size_t count = 0;
    // Counts deliveries, not messages: one event heard by two peers adds two.
    for (const auto& [peer, messages] : heard_.sent) count += peer == sender ? 0 : messages.size();
    return count;
  }
  std::uint64_t total() const {
    std::uint64_t sum = 0;
    // Relies on the reasons being numbered from 0 without gaps, with Count last.
    for (int i = 0; i < static_cast<int>(Dropped::Count); ++i) {
      sum += server_.dropped()[static_cast<Dropped>(i)];
    }
    return sum;
  }

  TicketKey key_ = TicketKey::random();
  Recorder heard_;
  // Must stay below key_ and heard_: members are initialised in the order of declaration, and the
  // server is built from both.
  RoomServer server_{{.regions = {"eu"}}, key_, heard_};
  double now_ = 0;
};

struct Lie {
  const char* what;
  Bytes event;
  Dropped counted;
  Bytes before = {};  ///< what the liar sent honestly first
};

TEST_F(RoomServerTest, ALiarsEventsReachNoOneAndAreCounted) {
  // Each lie should fail for its own reason alone. The room object, for instance, uses 2003, a
  // fresh id of the liar's own, so that only the claim to act for the room is wrong.
  const std::vector<Lie> lies{
      {"someone else's ids", instantiation(false, 1002 + 1000), Dropped::ForgedId},
      {"an id below the instantiated", instantiation(false, 3), Dropped::ForgedId},
      {"ids already taken", instantiation(false, 1003), Dropped::ForgedId,
       instantiation(false, 1003)},
      {"a room object", instantiation(true, 2003), Dropped::MasterOnly},
      {"state of another's view", encodeForWire({EventKind::State, 1002, 1.0, Values{}}),
       Dropped::NotController},
      {"state of the room's view", encodeForWire({EventKind::State, 1001, 1.0, Values{}}),
       Dropped::NotController},
      {"state of a scene view", encodeForWire({EventKind::State, 7, 1.0, Values{}}),
       Dropped::NotController},
      {"destroying another's object", encodeForWire({EventKind::Destroy, 1002}),
       Dropped::NotController},
      {"destroying the room's object", encodeForWire({EventKind::Destroy, 1001}),
       Dropped::NotController},
      {"a method that is no remote call", encodeForWire({EventKind::Call, 1002, "Die", Values{}}),
       Dropped::NotRemoteCall},
      {"the master's reply", encodeForWire({EventKind::Call, 5, "ReplyNetSettings", Values{}}),
       Dropped::MasterOnly},
      {"the master's ban", encodeForWire({EventKind::Call, 3, "RPC_Ban", Values{2}}),
       Dropped::MasterOnly},
      {"a truncated event",
       [] {
         // Only the inner event is cut. The relay around it is encoded whole afterwards, so the
         // server can read the message and fails on the event it carries.
         Bytes cut = encodeForWire({EventKind::Call, 1002, "RPC_Fire", Values{1, 2}});
         cut.resize(cut.size() - 3);
         return cut;
       }(),
       Dropped::Malformed},
      {"an unknown kind", encodeForWire({9, 1002}), Dropped::Malformed},
  };
  for (const Lie& lie : lies) {
    SCOPED_TRACE(lie.what);
    if (!lie.before.empty()) relay(kLiar, lie.before);
    // Comes after the honest message, which the others may rightly hear, and before the lie.
    heard_.sent.clear();
    // The counters run on through the loop, so only the difference counts: the three ForgedId lies
    // take theirs from 0 to 3.
    const std::uint64_t before = server_.dropped()[lie.counted];
    relay(kLiar, lie.event);
    EXPECT_EQ(reachedOthers(kLiar), 0);
    EXPECT_EQ(server_.dropped()[lie.counted], before + 1);
  }
}

TEST_F(RoomServerTest, TheOwnerAndTheMasterAreHeard) {
  relay(kHonest, encodeForWire({EventKind::State, 1002 + 1000, 1.0, Values{}}), 0, 1);
  relay(kMaster, encodeForWire({EventKind::State, 1001, 1.0, Values{}}), 0, 1);
  relay(kMaster, encodeForWire({EventKind::State, 7, 1.0, Values{}}), 0, 1);
  relay(kHonest, encodeForWire({EventKind::Call, 1001, "RequestTimeSync", Values{2}}),
        room_protocol::kToMaster);
  // Only player 2 gets this, which is why the liar hears four messages and not five.
  relay(kMaster, encodeForWire({EventKind::Call, 1001, "ReplyTimeSync", Values{12.f, 5.f}}), 2);
  // The aircraft is the honest player's, yet the master may destroy it too.
  relay(kMaster, encodeForWire({EventKind::Destroy, 1002}));
  EXPECT_EQ(total(), 0);
  EXPECT_EQ(heard_.sent[kLiar].size(), 4) << "three states and the destruction";
  EXPECT_EQ(heard_.sent[kMaster].size(), 2) << "the request, and the honest player's state";
  // Stops the test here if the count is wrong, since the next line reads the third message: the
  // reply, after the states of 1001 and 7.
  ASSERT_EQ(heard_.sent[kHonest].size(), 4);
  EXPECT_EQ(heard_.sent[kHonest][2][1], Value(kMaster)) << "the server stamps the sender";
}

TEST_F(RoomServerTest, ALiarCannotWriteAnotherPlayersProperties) {
  say(kLiar, {Op::SetProperties, 2, room_protocol::packProperties({{"mySide", 2}})});
  EXPECT_EQ(reachedOthers(kLiar), 0);
  EXPECT_EQ(server_.dropped()[Dropped::OtherPlayer], 1);
}

TEST_F(RoomServerTest, OversizedFloodingAndUnreadableMessagesAreDropped) {
  // One byte over the limit. It counts as oversized only, not as malformed too, as the description
  // below confirms.
  server_.received(kLiar, 0, Bytes(room_protocol::kMaxMessage + 1, 0), now_, 0);
  EXPECT_EQ(server_.dropped()[Dropped::Oversized], 1);
  server_.received(kLiar, 0, Bytes{11, 1, 0}, now_, 0);
  EXPECT_EQ(server_.dropped()[Dropped::Malformed], 1);
  EXPECT_EQ(server_.dropped().describe(), "oversized 1, malformed 1");

  for (int i = 0; i < 2000; ++i) {
    relay(kLiar, encodeForWire({EventKind::Call, 1002, "RPC_Spam", Values{}}));
    // Takes back the step that say() added. Otherwise the 2000 calls would spread over 20 seconds
    // and the allowance could refill between them.
    now_ -= 0.01;  // all at one moment
  }
  EXPECT_GT(server_.dropped()[Dropped::Flood], 1000);
  EXPECT_LE(heard_.sent[kHonest].size(), 800) << "a burst of two seconds at the peer's rate";

  // The others go on as before.
  relay(kHonest, encodeForWire({EventKind::Call, 1002, "RPC_Fire", Values{}}));
  // The limit is kept per peer: the honest player is still heard at the very moment the liar's
  // flood is being dropped.
  EXPECT_EQ(heard_.sent[kMaster].back()[1], Value(kHonest));
}

TEST_F(RoomServerTest, NothingBeforeALogin) {
  server_.connected(9);
  say(9, {Op::JoinRoom, "Dunes", ""});
  say(9, {Op::Login, "eu", "1.0", "user9", "user9", true, "forged"});
  say(9, {Op::JoinRoom, "Dunes", ""});
  // One for the join before the login, one for the login with a forged ticket, and one for the
  // join after it, as a refused login leaves the peer outside.
  EXPECT_EQ(server_.dropped()[Dropped::Unauthorised], 3);
  EXPECT_EQ(reachedOthers(9), 0);
}

TEST_F(RoomServerTest, TheMasterWhoLeavesHandsTheRoomOver) {
  server_.disconnected(kMaster);
  // The honest player now does what only a master may: sends the state of the room's view, then a
  // master's reply.
  relay(kHonest, encodeForWire({EventKind::State, 1001, 1.0, Values{}}), 0, 1);
  relay(kHonest, encodeForWire({EventKind::Call, 5, "ReplyNetSettings", Values{}}));
  EXPECT_EQ(total(), 0);
  // The same state from the liar is still refused, so the rights passed to one player and not to
  // everyone left.
  relay(kLiar, encodeForWire({EventKind::State, 1001, 1.0, Values{}}), 0, 1);
  EXPECT_EQ(server_.dropped()[Dropped::NotController], 1);
}

// What the services are told: the accounts that the tickets name, whatever user ids the players
// claim, and the sides that they chose.
TEST_F(RoomServerTest, ReportsItsRoomsWithTheAccountsOfTheirTicketsAndTheirSides) {
  // A player may set only their own properties, so actor has to be the number of the peer who
  // speaks.
  const auto side = [&](int peer, int actor, int chosen) {
    const room_protocol::RawProperties mine{{"mySide", encodeForWire({chosen})}};
    say(peer, {Op::SetProperties, actor, room_protocol::packRawProperties(mine)});
  };
  // Sides 1, 2 and 1 are reported below as two allies and one axis.
  side(kMaster, 1, 1);
  side(kHonest, 2, 2);
  side(kLiar, 3, 1);
  server_.connected(9);
  // Claims to be user1 with a ticket made out to another account; the report must name the
  // ticket's account.
  say(9, {Op::Login, "eu", "2.0", "user1", "user1", true, key_.sign({"mallory", "M", "", 100})});
  say(9, {Op::CreateRoom, room_protocol::packRoom({.name = "Bazaar~M~~4812"}, {}), ""});

  const std::vector<LiveRoom> live = server_.liveRooms();
  ASSERT_EQ(live.size(), 2);
  EXPECT_EQ(live[0], (LiveRoom{.region = "eu",
                               .gameVersion = "1.0",
                               .name = "Dunes",
                               .master = "user1",
                               .players = {"user1", "user2", "user3"},
                               .maxPlayers = room_protocol::kMaxPlayers,
                               .allies = 2,
                               .axis = 1}));
  EXPECT_EQ(live[1].name, "Bazaar~M~~*") << "the passcode never leaves the rooms server";
  EXPECT_EQ(live[1].master, "mallory");
  EXPECT_TRUE(live[1].passcode);

  // A room goes from the report with its last player.
  server_.disconnected(9);
  EXPECT_EQ(server_.liveRooms().size(), 1);
}

// A room whose name could never be in the directory stays out of the report, which one such name
// would otherwise make unreadable or too long, and so empty the directory of every room.
TEST_F(RoomServerTest, ReportsOnlyTheRoomsWhoseNamesTheDirectoryCouldHold) {
  // In turn: bytes that are not UTF-8, an overlong encoding, a control character, a name one byte
  // too long, and a valid one. The last literal is split because the e after \xa9 would otherwise
  // be read as another hex digit.
  const std::vector<std::string> names{"\xff\xfe", "Over\xc0\xafwide", "Tab\tbed",
                                       std::string(LiveRoom::kLongestText + 1, 'a'),
                                       "Schn\xc3\xa9"
                                       "e \xe2\x9c\x88"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int peer = 10 + static_cast<int>(i);
    const std::string user = fmt::format("user{}", peer);
    server_.connected(peer);
    say(peer, {Op::Login, "eu", "1.0", user, user, true, key_.sign({user, user, "", 100})});
    say(peer, {Op::CreateRoom, room_protocol::packRoom({.name = names[i]}, {}), ""});
  }
  const std::vector<LiveRoom> live = server_.liveRooms();
  // Dunes from the fixture and the last of the five names; the other four rooms are left out.
  ASSERT_EQ(live.size(), 2);
  EXPECT_EQ(live[1].name, names.back()) << "other scripts than Latin travel";
  // The report must come back from its encoded form unchanged, accented letter and symbol
  // included.
  const RoomsReport report{.process = "p", .sent = 1, .rooms = live};
  EXPECT_EQ(RoomsReport::decode(report.encode()), report);
}

}  // namespace
}  // namespace skyrend
