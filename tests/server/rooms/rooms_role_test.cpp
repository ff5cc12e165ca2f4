/*
 * Drives a room server with several RoomPeer clients over loopback and checks what each client
 * hears, what it reports and what the server counts. The fixture's helpers build on each other:
 * arrive logs a player in, host and join take that player into a room, and all three wait through
 * until. Clients make progress only while they are polled, so a wait polls the other players too,
 * and a test that wants a silent player leaves him out. Before checking that something did not
 * arrive, a test polls on for a fixed time. The later tests build their own server, to read its
 * datagram counters or collect its reports.
 */
#include "server/rooms/rooms_role.h"

#include <gtest/gtest.h>

#include <chrono>

#include "services/realtime/room_protocol.h"
#include "services/realtime/wire.h"
#include "support/room_peers.h"

namespace skyrend {
namespace {

using room_protocol::EventKind;

// The elements lie at fixed places that the tests read by index: kind at 0, view id at 1, method
// at 2, arguments at 3. The arguments are one nested list, so call(1, "RPC_Fire", {5}) has
// Values{5} at index 3.
Bytes call(int viewId, const std::string& method, Values args = {}) {
  return encodeForWire({EventKind::Call, viewId, method, std::move(args)});
}

// The path lies at index 1, forRoom at 5 and firstId at 6; the late joiner test relies on 1 and 6.
// Position and rotation are fixed, as no test here looks at them.
Bytes instantiation(const std::string& path, bool forRoom, int firstId) {
  return encodeForWire(
      {EventKind::Instantiate, path, Vec3{1, 2, 3}, Quat{1, 0, 0, 0}, Values{}, forRoom, firstId});
}

// The tick is the update's mark: it comes back as Values{tick} at index 3, and by it a test tells
// which updates arrived and in what order.
Bytes state(int viewId, int tick) {
  return encodeForWire({EventKind::State, viewId, 1.0, Values{tick}});
}

// Each test gets a fixture of its own, so actor numbers, room names and drop counts start afresh.
// Helpers use EXPECT, not ASSERT: when a wait runs out the failure is recorded, but the peer is
// still returned and the test goes on.
class RoomsRoleTest : public testing::Test {
 protected:
  /// A player in the lobby of "eu".
  RoomPeer& arrive(const std::string& user) {
    // Peers are held by pointer, so the references handed out stay valid when a later arrival
    // makes the vector grow.
    auto& peer = *peers_.emplace_back(std::make_unique<RoomPeer>(server_.address()));
    peer.login(server_.ticket(user), user);
    EXPECT_TRUE(until([&] { return peer.isConnected && !peer.reports.empty(); }));
    return peer;
  }

  // Returns once the host is ready in the new room, so a join that follows finds the room there.
  RoomPeer& host(const std::string& user, Room room = {.name = "Dunes", .maxPlayers = 10}) {
    RoomPeer& peer = arrive(user);
    peer.transport.createRoom(room);
    EXPECT_TRUE(until([&] { return peer.ready; }));
    return peer;
  }

  // Ends on either outcome, entry or refusal, so the caller must look at ready or refusedWith to
  // learn which it was. Only a join that gets no answer in five seconds fails here.
  RoomPeer& join(const std::string& user, const std::string& room = "Dunes",
                 const std::string& passcode = "") {
    RoomPeer& peer = arrive(user);
    peer.transport.joinRoom(room, passcode);
    EXPECT_TRUE(until([&] { return peer.ready || peer.refusedWith; }));
    return peer;
  }

  // Polls every peer of the fixture, not only the one waited for, since the others must go on
  // answering the server and taking in events. The list is built anew on each call because peers_
  // grows during a test.
  bool until(const std::function<bool()>& done, double seconds = 5) {
    std::vector<RoomPeer*> all;
    for (const auto& peer : peers_) all.push_back(peer.get());
    return pollUntil(all, done, seconds);
  }

  /// Lets what is on its way arrive.
  void settle(double seconds = 0.3) {
    // The condition is never true, so this polls for the whole time. It serves two ends: letting
    // the server apply a change before another player acts on it, and giving an unwanted event
    // time to show up.
    until([] { return false; }, seconds);
  }

  // Declared before peers_, so it is destroyed after them: the clients go while their server still
  // exists.
  LocalRoomServer server_;
  std::vector<std::unique_ptr<RoomPeer>> peers_;
};

TEST_F(RoomsRoleTest, TwoPlayersMeetAndExchangeCallsAndState) {
  RoomPeer& first = host("alice");
  RoomPeer& second = join("bob");
  // join waits only for the newcomer to be ready; the host may hear of him a little later.
  ASSERT_TRUE(until([&] { return first.others.contains(second.actor); }));
  EXPECT_EQ(first.actor, 1);
  EXPECT_EQ(second.actor, 2);
  // The whole sequence is compared, so order counts: the newcomer learns his own number, then who
  // was there before him, and only then is ready. The host's line for a later arrival lacks the
  // word "before".
  EXPECT_EQ(second.reports, (std::vector<std::string>{"connected", "entered as 2",
                                                      "joined 1 alice before", "ready"}));
  EXPECT_EQ(first.reports.back(), "joined 2 bob");

  constexpr int kCalls = 200;
  for (int i = 0; i < kCalls; ++i) {
    // The counter travels as the argument, which lets the loop below check the order of arrival as
    // well as the number.
    first.transport.send(Transport::kOthers, call(1, "RPC_Fire", {i}), Delivery::Reliable, 0);
  }
  first.transport.send(Transport::kOthers, state(1, 7), Delivery::Unreliable, 0);
  // 200 calls and one state update make 201 events. The settle afterwards gives a repeated event
  // time to arrive as number 202 and fail the second check.
  ASSERT_TRUE(until([&] { return second.heard.size() == kCalls + 1; }));
  settle();
  ASSERT_EQ(second.heard.size(), kCalls + 1);
  int next = 0;
  for (const auto& [sender, event] : second.heard) {
    EXPECT_EQ(sender, first.actor);
    // The unreliable update has no fixed place among the reliable calls, so it is passed over
    // here. next moves on only for calls and must end at 200.
    if (event[0] == Value(EventKind::Call)) {
      EXPECT_EQ(event[3], Value(Values{next++}));
    }
  }
  EXPECT_EQ(next, kCalls);
  EXPECT_TRUE(first.heard.empty()) << "nothing is echoed to the sender";
}

TEST_F(RoomsRoleTest, VoiceReachesOnlyOnePlayerOfTheSpeakersOwnSide) {
  RoomPeer& speaker = host("alice");
  RoomPeer& wingman = join("bob");
  RoomPeer& enemy = join("carol");
  ASSERT_TRUE(until([&] { return speaker.others.size() == 2; }));
  speaker.transport.setProperties(speaker.actor, {{"mySide", 1}});
  wingman.transport.setProperties(wingman.actor, {{"mySide", 1}});
  enemy.transport.setProperties(enemy.actor, {{"mySide", 2}});
  // The three sides are set over three connections with no order among them. All must have reached
  // the server before the first voice batch, which is judged by them.
  settle();
  const Bytes batch = call(5, "RPC_NewSampleArrive", {Bytes(300, 7)});
  // Of the five sends from here on only this one may arrive. The other four account for the drop
  // counts at the end: 2 + 1 + 1.
  speaker.transport.send(wingman.actor, batch, Delivery::Bulk, 0);
  speaker.transport.send(enemy.actor, batch, Delivery::Bulk, 0);
  speaker.transport.send(Transport::kOthers, batch, Delivery::Bulk, 0);
  speaker.transport.send(wingman.actor, batch, Delivery::Reliable, 0);  // not on its channel
  speaker.transport.send(wingman.actor, call(5, "RPC_NewSampleArrive", {Bytes(8000, 7)}),
                         Delivery::Bulk, 0);
  ASSERT_TRUE(until([&] { return wingman.heard.size() == 1; }));
  // One batch has arrived by now; the further wait gives a second one, or one for the enemy, the
  // chance to appear.
  settle();
  EXPECT_EQ(wingman.heard.size(), 1u);
  EXPECT_TRUE(enemy.heard.empty());
  EXPECT_EQ(server_.dropped()[Dropped::OtherSide], 2);
  EXPECT_EQ(server_.dropped()[Dropped::Malformed], 1);
  EXPECT_EQ(server_.dropped()[Dropped::Oversized], 1);
}

// Five events go out: the founder makes a room object and an aircraft, the second player makes two
// aircraft and destroys one. Two objects should be left for the late joiner, the gun and aircraft
// 1002.
TEST_F(RoomsRoleTest, ALateJoinerReceivesTheObjectsThatStillExist) {
  RoomPeer& founder = host("alice");
  RoomPeer& second = join("bob");
  auto send = [](RoomPeer& peer, const Bytes& event) {
    peer.transport.send(Transport::kOthers, event, Delivery::Reliable, 0);
  };
  send(founder, instantiation("ai/Gun", true, 1001));
  send(founder, instantiation("Spitfire", false, 2001));
  send(second, instantiation("Zero", false, 1002));
  send(second, instantiation("Zero", false, 2002));
  send(second, encodeForWire({EventKind::Destroy, 2002}));
  // Each player hears only the other's events: the founder three (two instantiations and a
  // destroy), the second player two. Reaching both counts shows that the server has handled all
  // five before the founder leaves.
  ASSERT_TRUE(until([&] { return founder.heard.size() == 3 && second.heard.size() == 2; }));

  founder.transport.disconnect();
  // The newcomer must not join until the server has taken the founder out, or the founder's
  // aircraft could still be among the objects sent.
  ASSERT_TRUE(until([&] { return !second.others.contains(founder.actor); }));
  RoomPeer& late = join("carol");
  ASSERT_TRUE(late.ready);

  // The gun belongs to the room and now comes from its master; the founder's aircraft went with
  // the founder, and the destroyed one is gone.
  ASSERT_EQ(late.heard.size(), 2);
  EXPECT_EQ(late.heard[0].sender, second.actor);
  EXPECT_EQ(late.heard[0].event[1], Value("ai/Gun"));
  EXPECT_EQ(late.heard[1].sender, second.actor);
  // Index 6 is the first id, which tells the surviving aircraft 1002 from the destroyed 2002; both
  // have the same path.
  EXPECT_EQ(late.heard[1].event[6], Value(1002));
}

TEST_F(RoomsRoleTest, TheServerKeepsThePasscodeAndTheLobbyNeverSeesIt) {
  host("alice", {.name = "12.5~Falcon~(Private)~907318", .maxPlayers = 10});
  RoomPeer& browsing = arrive("bob");
  ASSERT_TRUE(until([&] { return browsing.rooms.size() == 1; }));
  // The part after the last "~" is the passcode, and a star stands in its place in the list:
  // "907318" becomes "*".
  EXPECT_EQ(browsing.rooms[0].name, "12.5~Falcon~(Private)~*");

  // A player joins by the name as the lobby shows it, star included, and gives the passcode apart
  // from it.
  browsing.transport.joinRoom(browsing.rooms[0].name, "111111");
  ASSERT_TRUE(until([&] { return browsing.refusedWith.has_value(); }));
  EXPECT_EQ(*browsing.refusedWith, RoomError::kWrongPasscode);
  EXPECT_EQ(server_.dropped()[Dropped::WrongPasscode], 1);

  settle(1.1);  // a wrong passcode makes the next try wait a second
  browsing.transport.joinRoom(browsing.rooms[0].name, "907318");
  EXPECT_TRUE(until([&] { return browsing.ready; }));
  // Even a player who gave the right passcode sees the starred name inside the room.
  EXPECT_EQ(browsing.room->name, "12.5~Falcon~(Private)~*");
}

TEST_F(RoomsRoleTest, PropertiesMergeAndReachTheOthers) {
  RoomPeer& first = host("alice", {.name = "Dunes",
                                   .maxPlayers = 10,
                                   .properties = {{"1", 0}, {"map_desc", "Tobruk"}},
                                   .lobbyKeys = {"1"}});
  RoomPeer& second = join("bob");
  // Entry 0 holds the room's own properties, the other entries those of the player with that actor
  // number. Numbers of players start at 1, so the two do not clash. Inside the room both keys are
  // seen, though only "1" is a lobby key.
  EXPECT_EQ(second.properties[0], (Properties{{"1", 0}, {"map_desc", "Tobruk"}}));

  first.transport.setProperties(0, {{"1", 3}});
  first.transport.setProperties(first.actor, {{"mySide", 1}});
  second.transport.setProperties(second.actor, {{"mySide", 2}, {"ready", true}});
  // Setting one key leaves the others alone: {mySide 2, ready true} followed by {mySide 1} gives
  // {mySide 1, ready true}.
  second.transport.setProperties(second.actor, {{"mySide", 1}});
  // The size alone would not do, as it is already 2 after the first of the two changes; the value
  // 1 of mySide shows that the second has arrived too.
  ASSERT_TRUE(until([&] {
    return second.properties[0]["1"] == Value(3) && second.properties.contains(first.actor) &&
           first.properties[second.actor].size() == 2 &&
           first.properties[second.actor]["mySide"] == Value(1);
  }));
  EXPECT_EQ(first.properties[second.actor]["ready"], Value(true));

  RoomPeer& late = join("carol");
  // A late joiner gets the merged result on entry, without having seen the single changes.
  EXPECT_EQ(late.properties[0]["1"], Value(3));
  EXPECT_EQ(late.properties[second.actor], (Properties{{"mySide", 1}, {"ready", true}}));

  RoomPeer& browsing = arrive("dave");
  ASSERT_TRUE(until([&] { return browsing.rooms.size() == 1; }));
  EXPECT_EQ(browsing.rooms[0].properties, (Properties{{"1", 3}})) << "only the lobby's keys";
  // Alice, bob and carol are in the room and dave is in the lobby, hence three players in rooms
  // but four online.
  EXPECT_EQ(browsing.rooms[0].playerCount, 3);
  const ServerCounts counts = browsing.transport.counts();
  EXPECT_EQ(counts.playersOnline, 4);
  EXPECT_EQ(counts.playersInRooms, 3);
  EXPECT_EQ(counts.rooms, 1);
}

TEST_F(RoomsRoleTest, APlayerWhoLeavesIsBackInTheLobbyAndTheLastClosesTheRoom) {
  RoomPeer& first = host("alice");
  RoomPeer& second = join("bob");
  second.transport.leaveRoom();
  ASSERT_TRUE(until([&] { return !first.others.contains(second.actor); }));
  // Having left, the second player is sent the lobby's list again, in which the room now counts
  // one player.
  ASSERT_TRUE(until([&] { return second.rooms.size() == 1; }));
  EXPECT_EQ(second.rooms[0].playerCount, 1);

  first.transport.leaveRoom();
  ASSERT_TRUE(until([&] { return second.rooms.empty(); }, 3));
  // Both fields are cleared by hand so that the wait below can end only on entry into the new
  // room, not on what the first stay left behind.
  second.ready = false;
  second.refusedWith.reset();
  second.transport.createRoom({.name = "Dunes"});
  EXPECT_TRUE(until([&] { return second.ready; }));
  // He was number 2 in the old room. Getting 1 shows that the numbering began again.
  EXPECT_EQ(second.actor, 1) << "a new room of the same name";
}

TEST_F(RoomsRoleTest, InterestGroupsKeepStateFromThoseWhoDoNotListen) {
  RoomPeer& flying = host("alice");
  RoomPeer& near = join("bob");
  RoomPeer& far = join("carol");
  // The first list names the groups to leave, the second those to join.
  near.transport.changeGroups({}, {5, 6});
  far.transport.changeGroups({}, {9});
  far.transport.changeGroups({9}, {7});  // leaving and joining in one call
  // Listeners and sender use different connections, so the group changes must have reached the
  // server before the states are sent.
  settle();
  // Group 5 reaches only near; group 9 nobody, since far has left it; group 0 both; group 7 only
  // far. So near hears ticks 1 and 3, far hears 3 and 4.
  flying.transport.send(Transport::kOthers, state(1, 1), Delivery::Unreliable, 5);
  flying.transport.send(Transport::kOthers, state(1, 2), Delivery::Unreliable, 9);
  flying.transport.send(Transport::kOthers, state(1, 3), Delivery::Unreliable, 0);
  flying.transport.send(Transport::kOthers, state(1, 4), Delivery::Unreliable, 7);
  settle();
  ASSERT_EQ(near.heard.size(), 2);
  EXPECT_EQ(near.heard[0].event[3], Value(Values{1}));
  ASSERT_EQ(far.heard.size(), 2);
  EXPECT_EQ(far.heard[0].event[3], Value(Values{3}));
  EXPECT_EQ(far.heard[1].event[3], Value(Values{4}));
}

// One case of the refusal test: prepare brings the host's room into the state that should cause
// the refusal, room is the name the joiner asks for, and what labels the case in a failure
// message.
struct Refusal {
  const char* what;
  std::function<void(RoomPeer& host)> prepare;
  std::string room;
  int code;
};

TEST_F(RoomsRoleTest, AJoinIsRefusedWithTheCodeThatSaysWhy) {
  const std::vector<Refusal> refusals{
      {"no such room", [](RoomPeer&) {}, "Nowhere", RoomError::kNoSuchRoom},
      {"closed", [](RoomPeer& h) { h.transport.changeRoom({.open = false}); }, "Dunes",
       RoomError::kClosed},
      {"full", [](RoomPeer& h) { h.transport.changeRoom({.maxPlayers = 1}); }, "Dunes",
       RoomError::kFull},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    // Each round logs in the same two users and opens a room of the same name, so the players of
    // the round before must go first. References into peers_ from that round end here.
    peers_.clear();
    RoomPeer& first = host("alice");
    refusal.prepare(first);
    // The change to the room has to reach the server before the join, which comes over another
    // connection.
    settle();
    RoomPeer& joiner = join("bob", refusal.room);
    // An empty refusedWith equals no code, so a join that is let in or never answered fails here
    // as well.
    EXPECT_EQ(joiner.refusedWith, refusal.code);
    EXPECT_FALSE(joiner.ready);
  }
}

TEST_F(RoomsRoleTest, OneUserIdIsInARoomOnce) {
  host("alice");
  // The second login under the same user id does reach the lobby, as arrive expects; the refusal
  // comes only on entering the room.
  RoomPeer& again = join("alice");
  EXPECT_EQ(again.refusedWith, RoomError::kUserIdInUse);
}

TEST_F(RoomsRoleTest, AHiddenRoomIsJoinedByNameOnly) {
  host("alice", {.name = "Squadron night", .maxPlayers = 10, .visible = false});
  RoomPeer& friendOf = join("bob", "Squadron night");
  EXPECT_TRUE(friendOf.ready);
  EXPECT_TRUE(friendOf.rooms.empty());
}

TEST_F(RoomsRoleTest, TwentyFourPlayersFillARoom) {
  // The room asks for 30 places, more than kMaxPlayers, yet is full at kMaxPlayers. The host is
  // one of them, so the loop starts at 1.
  host("p0", {.name = "Big", .maxPlayers = 30});
  for (int i = 1; i < room_protocol::kMaxPlayers; ++i) {
    ASSERT_TRUE(join(fmt::format("p{}", i), "Big").ready) << i;
  }
  EXPECT_EQ(join("one too many", "Big").refusedWith, RoomError::kFull);
}

TEST_F(RoomsRoleTest, TheServerRefusesBadTicketsAndUnknownRegions) {
  // The first login has a string that is no signed ticket and a known region, the second a valid
  // ticket and an unknown region, so each fails for one reason alone.
  const std::vector<std::pair<std::string, std::string>> logins{{"forged", "eu"},
                                                                {server_.ticket("alice"), "mars"}};
  for (const auto& [ticket, region] : logins) {
    RoomPeer peer(server_.address());
    peer.login(ticket, "alice", "alice", region);
    ASSERT_TRUE(pollUntil({&peer}, [&] { return peer.cause.has_value(); }));
    // "connected" must not come first: a refused login is reported as a single disconnection.
    EXPECT_EQ(peer.reports, std::vector<std::string>{"disconnected"});
    EXPECT_EQ(*peer.cause, DisconnectCause::DisconnectByServerLogic);
  }
}

TEST_F(RoomsRoleTest, AServerThatIsNotThereIsReportedOnce) {
  RoomPeer peer("127.0.0.1:17099");
  peer.login(server_.ticket("alice"), "alice");
  ASSERT_TRUE(pollUntil(
      {&peer}, [&] { return peer.cause.has_value(); }, 8));
  EXPECT_EQ(*peer.cause, DisconnectCause::ExceptionOnConnect);
  // Polls on after the failure, since a second "disconnected" report would come only now.
  pollUntil(
      {&peer}, [] { return false; }, 0.2);
  EXPECT_EQ(peer.reports, std::vector<std::string>{"disconnected"});
}

TEST_F(RoomsRoleTest, ServerTimeAgreesAmongPlayers) {
  RoomPeer& first = host("alice");
  RoomPeer& second = join("bob");
  // Longer than the second between two pings, so both clients have had an exchange with the server
  // before their clocks are compared.
  settle(1.5);
  EXPECT_NEAR(first.transport.serverTime(), second.transport.serverTime(), 0.05);
  EXPECT_GT(second.transport.ping(), -1);
}

// Players stream their states at phases of their own; sent as each came, every update would cost
// each listener a datagram. What a listener is owed within a short while shares its datagrams,
// and a call goes at once.
TEST(RoomsRoleDatagrams, StateUpdatesOfAShortWhileShareTheirDatagrams) {
  const TicketKey key = TicketKey::random();
  ServerSettings settings;
  settings.bindAddress = "127.0.0.1";
  // Port 0 lets the system choose a free port; role.port() tells which one it chose.
  settings.roomsPort = 0;
  RoomsRole role(settings, key);
  role.start();
  std::vector<std::unique_ptr<RoomPeer>> peers;
  // Logs a player in and takes him into the one room: the first caller creates it, later callers
  // join. Everyone who came before is polled during both waits.
  const auto meet = [&](const std::string& user) -> RoomPeer& {
    auto& peer =
        *peers.emplace_back(std::make_unique<RoomPeer>(fmt::format("127.0.0.1:{}", role.port())));
    // The role checks tickets with the key it was given, so signing with the same key makes a
    // valid one, here good for ten minutes.
    peer.login(key.sign({user, user, "", std::time(nullptr) + 600}), user);
    std::vector<RoomPeer*> all;
    for (const auto& each : peers) all.push_back(each.get());
    EXPECT_TRUE(pollUntil(
        all, [&] { return peer.isConnected; }, 5));
    if (peers.size() == 1) {
      peer.transport.createRoom({.name = "Dunes", .maxPlayers = 4});
    } else {
      peer.transport.joinRoom("Dunes", "");
    }
    EXPECT_TRUE(pollUntil(
        all, [&] { return peer.ready; }, 5));
    return peer;
  };
  RoomPeer& flying = meet("alice");
  RoomPeer& watching = meet("bob");
  std::vector<RoomPeer*> both{&flying, &watching};
  // Lets the traffic of joining die down, so that it is not counted with the updates.
  pollUntil(
      both, [] { return false; }, 0.3);

  // Ten updates over some 40 ms: sent as they came, five datagrams or more; here one, or two or
  // three where the hold runs out or a ping's answer goes out between them.
  const std::uint64_t before = role.datagrams().sent;
  for (int tick = 0; tick < 10; ++tick) {
    flying.transport.send(Transport::kOthers, state(1, tick), Delivery::Unreliable, 0);
    pollUntil(
        both, [] { return false; }, 0.004);
  }
  ASSERT_TRUE(pollUntil(
      both, [&] { return watching.heard.size() == 10; }, 2));
  EXPECT_LE(role.datagrams().sent - before, 3);
  for (int tick = 0; tick < 10; ++tick) {
    EXPECT_EQ(watching.heard[tick].event[3], Value(Values{tick}));
  }

  // Two players' updates that wait together reach the listener each from its own sender and in
  // the order in which that sender sent them; those of a burst that one datagram cannot hold go in
  // a few.
  RoomPeer& wingman = meet("carol");
  // The third player must be polled from here on, or her sends and answers would not go out.
  both.push_back(&wingman);
  wingman.transport.send(Transport::kOthers, instantiation("Aircraft", false, 1003),
                         Delivery::Reliable, 0);
  ASSERT_TRUE(pollUntil(
      both, [&] { return watching.heard.size() == 11; }, 2));
  const std::uint64_t beforeBurst = role.datagrams().sent;
  std::map<int, Values> sent;  // by sender
  for (int tick = 0; tick < 40; ++tick) {
    // Every third tick, 0 to 39, is the wingman's: 14 updates from her and 26 from the other.
    // Together with the 11 events already heard, the listener reaches 51.
    RoomPeer& sender = tick % 3 == 0 ? wingman : flying;
    sender.transport.send(Transport::kOthers, state(&sender == &wingman ? 1003 : 1, tick),
                          Delivery::Unreliable, 0);
    sent[sender.actor].push_back(tick);
  }
  ASSERT_TRUE(pollUntil(
      both, [&] { return watching.heard.size() == 51; }, 2));
  // The listener's 40 updates of some 45 bytes each in two datagrams, and each sender's share of
  // the other's in one; a ping's answer may take one more.
  EXPECT_LE(role.datagrams().sent - beforeBurst, 5);
  // Order is compared for each sender by himself, as the updates of two senders may be interleaved
  // otherwise than they were sent. The first 11 events belong to the earlier steps.
  std::map<int, Values> heard;
  for (std::size_t i = 11; i < watching.heard.size(); ++i) {
    heard[watching.heard[i].sender].push_back(watching.heard[i].event[3].exactly<Values>()->at(0));
  }
  EXPECT_EQ(heard, sent);
  // Cuts off the instantiation and the burst, so the next two events land at indexes 10 and 11.
  watching.heard.resize(10);

  // A call does not wait, and the update that waits goes before it.
  flying.transport.send(Transport::kOthers, state(1, 10), Delivery::Unreliable, 0);
  flying.transport.send(Transport::kOthers, call(1, "RPC_Fire"), Delivery::Reliable, 0);
  ASSERT_TRUE(pollUntil(
      both, [&] { return watching.heard.size() == 12; }, 2));
  EXPECT_EQ(watching.heard[10].event[3], Value(Values{10}));
  EXPECT_EQ(watching.heard[11].event[0], Value(EventKind::Call));
}

// A player's ping goes in the datagram of his next state update, not in one of its own: alone in
// a room, a player who streams his state costs the server a datagram for each update and one for
// each acknowledgement of the answer to a ping.
TEST(RoomsRoleDatagrams, APingGoesWithTheNextStateUpdate) {
  const TicketKey key = TicketKey::random();
  ServerSettings settings;
  settings.bindAddress = "127.0.0.1";
  settings.roomsPort = 0;
  RoomsRole role(settings, key);
  role.start();
  RoomPeer flying(fmt::format("127.0.0.1:{}", role.port()));
  flying.login(key.sign({"alice", "alice", "", std::time(nullptr) + 600}), "alice");
  ASSERT_TRUE(pollUntil({&flying}, [&] { return flying.isConnected; }));
  flying.transport.createRoom({.name = "Dunes", .maxPlayers = 4});
  ASSERT_TRUE(pollUntil({&flying}, [&] { return flying.ready; }));
  pollUntil(
      {&flying}, [] { return false; }, 0.3);

  // Ten updates a second for four seconds or more, so that a ping never waits long for company: a
  // ping a second, each answered and the answer acknowledged in a datagram of its own (with pings
  // alone, two datagrams a second beside the updates), and a few acknowledgements besides.
  const std::uint64_t before = role.datagrams().received;
  const auto began = std::chrono::steady_clock::now();
  constexpr int kUpdates = 40;
  for (int tick = 0; tick < kUpdates; ++tick) {
    flying.transport.send(Transport::kOthers, state(1, tick), Delivery::Unreliable, 0);
    pollUntil(
        {&flying}, [] { return false; }, 0.1);
  }
  // Seconds passed, which at one ping a second is also the number of pings. At 4.0 seconds the
  // limit is 40 + 4 + 4 = 48 datagrams; measuring the time keeps the limit fair when the loop runs
  // slowly.
  const double pings =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  EXPECT_LE(static_cast<double>(role.datagrams().received - before), kUpdates + pings + 4);
  EXPECT_GT(flying.transport.ping(), -1);
}

using RoomsRoleTrial = RoomsRoleTest;

// The alias gives this test a suite name of its own, so a filter can pick or leave out the long
// trials, while the fixture stays the same.
TEST_F(RoomsRoleTrial, SilentPlayersAreDroppedAfterTenSeconds) {
  RoomPeer& first = host("alice");
  RoomPeer& silent = join("bob");
  const int silentActor = silent.actor;
  // Only the first polls: the second neither answers nor acknowledges from now on.
  const auto start = std::chrono::steady_clock::now();
  // Calls pollUntil directly because until would poll the silent player too and so keep him alive.
  ASSERT_TRUE(pollUntil(
      {&first}, [&] { return !first.others.contains(silentActor); }, 20));
  const double waited =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GT(waited, 8);
  EXPECT_LT(waited, 14);
}

// The services hear of a room soon after it opens and after it closes, every report tagged with the
// cluster's key and later than the last, and of no rooms at all when the process stops.
TEST(RoomsRoleReports, TellTheServicesOfEachRoomSoonAfterItOpensAndCloses) {
  // The server's callback writes posted and the test reads it, both under this lock. The two are
  // declared before the server, so they outlive it and its last report.
  std::mutex lock;
  std::vector<std::pair<std::string, std::string>> posted;  // each report and its tag
  LocalRoomServer server([&](const std::string& report, const std::string& tag) {
    const std::lock_guard held(lock);
    posted.emplace_back(report, tag);
  });
  // Decodes all reports so far and checks each tag on the way. It takes the lock itself, so a
  // caller must not hold it: the mutex is not recursive.
  const auto reports = [&] {
    const std::lock_guard held(lock);
    std::vector<RoomsReport> decoded;
    for (const auto& [report, tag] : posted) {
      EXPECT_TRUE(server.key().reportIsTagged(report, tag));
      decoded.push_back(RoomsReport::decode(report).value());
    }
    return decoded;
  };
  const auto lastRooms = [&] {
    const std::vector<RoomsReport> all = reports();
    // No report yet counts as no rooms. Waiting for an empty list therefore proves something only
    // after a room has been seen, as in the steps below.
    return all.empty() ? std::vector<LiveRoom>{} : all.back().rooms;
  };
  RoomPeer ace(server.address());
  // The ticket's account and the user id differ on purpose of the check below: the report names
  // the room's master by account.
  ace.login(server.ticket("ace-account"), "some-user-id");
  ASSERT_TRUE(pollUntil({&ace}, [&] { return ace.isConnected && !ace.reports.empty(); }));
  ace.transport.createRoom({.name = "Dunes", .maxPlayers = 10});
  ASSERT_TRUE(pollUntil(
      {&ace}, [&] { return lastRooms().size() == 1; }, 1.5));
  EXPECT_EQ(lastRooms().front().master, "ace-account");
  ace.transport.leaveRoom();
  ASSERT_TRUE(pollUntil(
      {&ace}, [&] { return lastRooms().empty(); }, 1.5));

  // A room is open again when the server stops, so an empty last report can come only from the
  // stop itself.
  ace.transport.createRoom({.name = "Dunes again", .maxPlayers = 10});
  ASSERT_TRUE(pollUntil(
      {&ace}, [&] { return lastRooms().size() == 1; }, 1.5));
  server.vanish();
  const std::vector<RoomsReport> all = reports();
  EXPECT_TRUE(all.back().rooms.empty()) << "the last report of a process that stops";
  for (std::size_t i = 1; i < all.size(); ++i) {
    // Strictly later, so two reports with the same time would fail too.
    EXPECT_GT(all[i].sent, all[i - 1].sent);
    EXPECT_EQ(all[i].process, all[0].process);
  }
}

}  // namespace
}  // namespace skyrend
