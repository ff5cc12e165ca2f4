/*
 * Plays the realtime client against a FakeServer that acts for the other players, and checks which
 * calls, callbacks and objects get through. Radio writes down each message it receives as a line,
 * and the RealtimeRoom fixture places one under view id 7. A test delivers events to the server,
 * runs a frame so that the client takes them in, and compares the lines that heard() drains. The
 * wire tests at the top need no server and cover the encoding that those events use.
 */
#include "services/realtime/realtime_client.h"
#include "services/realtime/wire.h"
#include "support/fake_server.h"
#include "support/test.h"

namespace skyrend {

class Radio final : public Component {
 public:
  std::vector<std::string> heard;

 private:
  // The data given to the instantiation is already readable here, at creation, and becomes the
  // first line noted.
  void onCreate() override { note(Value(get<NetworkView>()->instantiationData()).describe()); }
  void RPC_Say(const std::string& words) { note(Realtime::sender()->describe() + ": " + words); }
  void OnMasterChanged(Ref<Player> master) { note("master " + master->describe()); }
  void Secret() { note("secret"); }
  void OnJoinedRoom() { note("joined"); }
  void OnFailedToConnect(DisconnectCause cause) { note(std::string(enumName(cause))); }
  void OnDisconnected() { note("disconnected"); }
  void note(const std::string& line) { heard.push_back(line); }
};

// Secret is registered just like RPC_Say, so when a peer's call to it is dropped, that is not for
// want of a receiver.
COMPONENT(Radio, MESSAGES(RPC_Say, Secret, OnJoinedRoom, OnFailedToConnect, OnDisconnected,
                          OnMasterChanged));

/// Knows the radio's call with another signature, and leaves a room in which it is not alone.
class Hermit final : public Component {
 public:
  int said = 0;
  int visitors = 0;

 private:
  // Same name as Radio's method but an int in place of a string, so the argument decides which of
  // two components on one object is called.
  void RPC_Say(int number) { said = number; }
  void OnPlayerJoined(Ref<Player> player) {
    visitors += static_cast<bool>(player);
    // Leaves the room from inside the callback, while other components may still be due to get the
    // same one.
    Realtime::disconnect();
  }
};

COMPONENT(Hermit, MESSAGES(RPC_Say, OnPlayerJoined));

/// Answers the room rules' calls, whose names are older than the "RPC_" prefix.
class RuleKeeper final : public Component {
 public:
  std::vector<std::string> heard;

 private:
  void RequestTimeSync(Ref<Player> asking) { heard.push_back("asked by " + asking->describe()); }
  void ReplyTimeSync(float hour, float minute) {
    heard.push_back(fmt::format("{}:{}", hour, minute));
  }
};

COMPONENT(RuleKeeper, MESSAGES(RequestTimeSync, ReplyTimeSync));

namespace {

// Two views on one object, so a single instantiation has to hand out two different ids.
RESOURCES(radio) {
  Template::define("test/Radio", [](Object& root) {
    root.add<NetworkView>();
    root.add<Radio>();
    root.add<NetworkView>();
  });
}

class RealtimeRoom : public testing::Test {
 protected:
  // The member initialisers further down run before this body, so the radio exists by now.
  // Draining it here drops the line it noted at creation, and tests start from an empty list.
  RealtimeRoom() {
    Realtime::localPlayer().name = "Me";
    heard();
  }

  // Empties the list as it reads, so each call returns only what came in since the last one.
  std::string heard() { return join(std::exchange(placed.get<Radio>()->heard, {}), "; "); }

  // Connects, creates a room and brings in one peer, number 2. The actor number settles who is
  // master: as 1 the client is, as 3 the peer is. The number is set before connecting, and the
  // "joined" line is drained here, so tests see only what follows.
  FakeServer& enterRoom(int actor = 1) {
    FakeServer& server = FakeServer::install();
    server.clientActor = actor;
    Realtime::connect("eu", "1");
    Scene::runFrame();
    Realtime::createRoom({.name = "room"});
    server.addPeer();
    Scene::runFrame();
    EXPECT_EQ(heard(), "joined");
    return server;
  }

  // Declared before view, which is looked up on it. Id 7 is the one the tests address their calls
  // to.
  Object& placed = spawnYaml("{NetworkView: {id: 7}, Radio: }");
  NetworkView& view = *placed.get<NetworkView>();
};

TEST(Wire, CarriesEachKindOfValueAndRefusesBrokenBytes) {
  // The values sit at the edges of their kinds: 1e100 does not fit a float and must travel as a
  // double, the text holds a character of two bytes, the bytes include 0 and 255, and lists are
  // nested two deep.
  const Values values{true,
                      7,
                      0.5f,
                      1e100,
                      "tëxt",
                      Vec2(1, 2),
                      Vec3(1, 2, 3),
                      fromEuler(1, 2, 3),
                      Realtime::localPlayer(),
                      Value(),
                      Bytes{0, 255},
                      Values{1, Values{"in"}}};
  const Bytes bytes = encodeForWire(values);
  EXPECT_EQ(decodeFromWire(bytes), values);
  // Cuts the message at every length short of the whole, zero included, and none may decode to a
  // shorter list.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_FALSE(decodeFromWire(std::span(bytes).first(size))) << size;
  }
  // An object that exists only in this scene has no identity for the others, so encoding it throws
  // instead of sending something useless.
  EXPECT_ANY_THROW(encodeForWire({Scene::create("Local only")}));
}

TEST(Wire, AListThatGrowsIsWholeAfterEachEntryAndAfterClearing) {
  WireList list;
  EXPECT_EQ(decodeFromWire(list.bytes()), Values{});
  list.add(3);
  list.add(Bytes{1, 2});
  // Built entry by entry, the list must match byte for byte what encoding all of it at once gives.
  EXPECT_EQ(list.bytes(), encodeForWire({3, Bytes{1, 2}}));
  list.add(Bytes{});
  EXPECT_EQ(decodeFromWire(list.bytes()), (Values{3, Bytes{1, 2}, Bytes{}}));
  EXPECT_EQ(list.entries(), 3);
  list.clear();
  list.add(-1);
  EXPECT_EQ(list.bytes(), encodeForWire({-1}));
  // Another list's entries join after its own, the empty list's too.
  WireList more;
  // Joining an empty list must add neither bytes nor a count.
  list.add(more);
  more.add(7);
  more.add(Bytes{9});
  list.add(more);
  EXPECT_EQ(list.bytes(), encodeForWire({-1, 7, Bytes{9}}));
  // Joined entries count one by one: -1 from before, then 7 and the bytes make 3.
  EXPECT_EQ(list.entries(), 3);
}

TEST_F(RealtimeRoom, OfflineIsARoomOfOneThatRaisesNoCallbacks) {
  Realtime::goOffline();
  EXPECT_TRUE(Realtime::connected() && Realtime::isMaster() && view.isMine() && !Realtime::room());
  // Alone and master, the client runs the calls to All and to Master itself, while the one to
  // Others has nobody to go to. That is why just two lines are expected at the end.
  view.call("RPC_Say", CallTarget::All, "all");
  view.call("RPC_Say", CallTarget::Others, "others");
  view.call("RPC_Say", CallTarget::Master, "master");
  Realtime::setRoomProperties({{"Round", 3}});
  EXPECT_EQ(property<int>(Realtime::roomProperties(), "Round"), 3);

  const Ref<Object> made = Realtime::instantiate("test/Radio", {1, 2, 3}, {}, {"data"});
  EXPECT_EQ(made->get<Radio>()->heard, std::vector<std::string>{"[data]"});
  const auto views = made->allBelow<NetworkView>();
  EXPECT_NE(views[0]->id, views[1]->id);
  Realtime::destroy(*made);
  Realtime::disconnect();
  // The destroyed object is looked at only after a frame has run; by then the reference must have
  // turned empty.
  Scene::runFrame();
  EXPECT_FALSE(made || Realtime::offline());
  EXPECT_EQ(heard(), "#1 Me: all; #1 Me: master");
}

TEST_F(RealtimeRoom, ConnectingWithoutAServerFails) {
  Realtime::connect("eu", "1");
  Scene::runFrame();
  // No fake server is installed in this test. The cause comes first and the general callback after
  // it.
  EXPECT_EQ(heard(), "ExceptionOnConnect; disconnected");
}

TEST_F(RealtimeRoom, APeerReachesOnlyRemoteCallsWithFittingArguments) {
  FakeServer& server = enterRoom();
  const LogCapture log;
  // Five deliveries that must be dropped, each for its own reason: a name that is not a remote
  // call, an int where a string belongs, two arguments for one, a sender who is not in the room,
  // and bytes that do not decode. Only the sixth gets through.
  server.deliverCall(FakeServer::kPeer, 7, "Secret");
  server.deliverCall(FakeServer::kPeer, 7, "RPC_Say", {5});
  server.deliverCall(FakeServer::kPeer, 7, "RPC_Say", {"too", "many"});
  server.deliverCall(9, 7, "RPC_Say", {"from nobody"});
  server.deliver(FakeServer::kPeer, {1, 2, 3});
  server.deliverCall(FakeServer::kPeer, 7, "RPC_Say", {"hello"});
  Scene::runFrame();
  EXPECT_EQ(heard(), "#2 Peer 2: hello");
  // Dropping is logged, but not as an error, since any peer could otherwise fill the error log.
  EXPECT_TRUE(log.has("dropped") && log.errors() == 0) << log.text();
}

TEST_F(RealtimeRoom, APeersObjectsAreItsOwnAndLeaveWithIt) {
  FakeServer& server = enterRoom();
  server.mirror = true;
  const int id = Realtime::instantiate("test/Radio", {}, {})->get<NetworkView>()->id;
  // It goes at the next of the client's sends, and the mirror answers at once.
  EXPECT_TRUE(runUntil([&] { return static_cast<bool>(Realtime::findView(id + 1)); }, 0.2f));
  const Ref<NetworkView> theirs = Realtime::findView(id + 1);
  ASSERT_TRUE(theirs);
  // The mirrored copy belongs to the peer, although it came about through the client's own
  // instantiation.
  EXPECT_TRUE(!theirs->isMine() && theirs->owner()->actorNumber == FakeServer::kPeer);
  server.removePeer();
  Scene::runFrame();
  // Only the peer's copy goes with it; the object the client made stays.
  EXPECT_TRUE(!theirs && Realtime::findView(id));
}

TEST_F(RealtimeRoom, CallsGoByTheirSignatureInOrderAndAlsoInAPause) {
  FakeServer& server = enterRoom();
  const Hermit& hermit = placed.add<Hermit>();
  // Stops game time, so calls that waited for the clock to advance would not arrive.
  Clock::setScale(0);
  for (const Value& words : Values{"one", 2, "three"}) {
    server.deliverCall(FakeServer::kPeer, 7, "RPC_Say", {words});
  }
  Scene::runFrame();
  // The 2 went to Hermit and is missing here, while the two strings kept their order around it.
  EXPECT_EQ(heard(), "#2 Peer 2: one; #2 Peer 2: three");
  EXPECT_EQ(hermit.said, 2);
}

TEST_F(RealtimeRoom, EventsGoAtTheSendRateInTheOrderTheyWereMade) {
  FakeServer& server = enterRoom();
  Realtime::settings().sendRate = 10;
  int sends = 0;
  for (int frame = 0; frame < Clock::kFramesPerSecond; ++frame) {
    view.call("RPC_Say", CallTarget::Others, std::to_string(frame));
    const std::size_t before = server.sent.size();
    Scene::runFrame();
    // Counts frames in which something was sent, not events, as one send carries all the calls
    // that have gathered since the last.
    sends += server.sent.size() > before;
  }
  // One second of frames at a rate of 10; the tolerance of 1 allows for where in the interval the
  // second begins.
  EXPECT_NEAR(sends, 10, 1) << "sends in a second";
  Scene::runFrame();
  view.call("RPC_Say", CallTarget::Others, "last");
  // Anything else for the server takes what waits along first.
  Realtime::setRoomProperties({{"Round", 2}});
  std::vector<std::string> said;
  for (const Values& event : server.sent) {
    // A call event holds its kind, the view id, the name and the arguments, so the list of
    // arguments sits at index 3. Shorter events, or those with something else there, are not calls
    // and are skipped.
    if (const auto* args = event.size() > 3 ? event[3].exactly<Values>() : nullptr)
      said.push_back(args->front().describe());
  }
  // One call for each frame plus the last one: none may be lost or sent twice.
  ASSERT_EQ(said.size(), Clock::kFramesPerSecond + 1u);
  // Compared as numbers, because as text "10" would sort before "9". The final entry is left out,
  // since stoi would throw on "last".
  EXPECT_TRUE(std::ranges::is_sorted(said.begin(), said.end() - 1, {},
                                     [](const std::string& s) { return std::stoi(s); }));
  EXPECT_EQ(said.back(), "last");
}

TEST_F(RealtimeRoom, TheRoomsObjectsPassToTheNextMaster) {
  FakeServer& server = enterRoom(3);
  // As actor 3 the client is not master, so it neither owns the placed view nor may create objects
  // for the room.
  EXPECT_FALSE(view.isMine() || Realtime::instantiateForRoom("test/Radio", {}, {}));
  const auto make = [&](int id, Quat rotation) {
    server.deliver(FakeServer::kPeer,
                   encodeForWire({RealtimeClient::Event::Instantiate, "test/Radio", Vec3(),
                                  rotation, Values(), true, id}));
  };
  make(1002, Quat());
  // Differs from the one before in its NaN rotation, which has to get the whole object refused.
  make(3002, Quat(NAN, 0, 0, 0));
  server.removePeer();
  Scene::runFrame();
  EXPECT_EQ(heard(), "master #3 Me");
  // Both the view placed in the scene and the room object that the peer had made now answer to the
  // client.
  EXPECT_TRUE(view.isMine() && Realtime::findView(1002)->isMine());
  EXPECT_FALSE(Realtime::findView(3002));

  // The others have nothing that answers to a view which was never instantiated.
  Realtime::destroy(placed);
  EXPECT_TRUE(placed.doomed() && server.sent.empty());
}

TEST_F(RealtimeRoom, ALateJoinerTakesTheRoomObjectsOfAMasterWhoHasLeft) {
  FakeServer& server = enterRoom(3);
  // The server replays them as if from the master of now, though actor 1 made them.
  const auto replay = [&](int id, bool forRoom) {
    server.deliver(FakeServer::kPeer,
                   encodeForWire({RealtimeClient::Event::Instantiate, "test/Radio", Vec3(), Quat(),
                                  Values(), forRoom, id}));
  };
  // The thousands of an id name its maker. For a room object the sender need not match: 1001 from
  // peer 2 is accepted. A player's own object with id 5001 is refused, as peer 2 is not actor 5.
  replay(1001, true);
  replay(5001, false);
  Scene::runFrame();
  ASSERT_TRUE(Realtime::findView(1001));
  EXPECT_TRUE(Realtime::findView(1001)->belongsToRoom());
  EXPECT_FALSE(Realtime::findView(5001)) << "a player's object keeps the ids of its maker";
}

TEST_F(RealtimeRoom, TheRoomRulesCallsPassAndOnlyTheMasterReplies) {
  FakeServer& server = enterRoom(1);
  const RuleKeeper& keeper = placed.add<RuleKeeper>();
  const LogCapture log;
  server.deliver(FakeServer::kPeer,
                 encodeForWire({RealtimeClient::Event::Call, 7, "RequestTimeSync",
                                Values{Value(Realtime::player(FakeServer::kPeer))}}));
  // The client is actor 1 and thus master, so a reply from peer 2 must not reach the keeper.
  server.deliverCall(FakeServer::kPeer, 7, "ReplyTimeSync", {6.f, 30.f});
  Scene::runFrame();
  EXPECT_EQ(keeper.heard, std::vector<std::string>{"asked by #2 Peer 2"});
  EXPECT_TRUE(log.has("dropped")) << "the reply came from a player who is not the master";
}

TEST_F(RealtimeRoom, ACallbackMayDisconnectWhileOthersStillWaitForIt) {
  FakeServer& server = enterRoom();
  // Created first and so called first: its disconnect comes while the second still waits for the
  // same callback.
  const Hermit& first = Scene::create("First").add<Hermit>();
  const Hermit& second = Scene::create("Second").add<Hermit>();
  server.addPeer(3);
  Scene::runFor(0.1f);
  EXPECT_EQ(first.visitors, 1);
  // The callback still due is dropped once the room has been left.
  EXPECT_EQ(second.visitors, 0);
  EXPECT_EQ(heard(), "disconnected");
  // Already disconnected, so a second call must not raise the callback again.
  Realtime::disconnect();
  Scene::runFrame();
  EXPECT_EQ(heard(), "");
}

}  // namespace
}  // namespace skyrend
