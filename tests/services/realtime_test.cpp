#include "services/realtime/wire.h"
#include "support/fake_server.h"
#include "support/test.h"

namespace skyrend {

class Radio final : public Component {
 public:
  std::vector<std::string> heard;

 private:
  void onCreate() override { note(Value(get<NetworkView>()->instantiationData()).describe()); }
  void RPC_Say(const std::string& words) { note(Realtime::sender()->describe() + ": " + words); }
  void Secret() { note("secret"); }
  void OnJoinedRoom() { note("joined"); }
  void OnFailedToConnect(DisconnectCause cause) { note(std::string(enumName(cause))); }
  void OnDisconnected() { note("disconnected"); }
  void note(const std::string& line) { heard.push_back(line); }
};

COMPONENT(Radio, MESSAGES(RPC_Say, Secret, OnJoinedRoom, OnFailedToConnect, OnDisconnected));

namespace {

class RealtimeRoom : public testing::Test {
 protected:
  RealtimeRoom() {
    Template::define("test/Radio", [](Object& root) {
      root.add<NetworkView>();
      root.add<Radio>();
      root.add<NetworkView>();
    });
    Realtime::localPlayer().name = "Me";
    heard();
  }

  std::string heard() { return join(std::exchange(placed.get<Radio>()->heard, {}), "; "); }

  FakeServer& enterRoom() {
    FakeServer& server = FakeServer::install();
    Realtime::connect("eu", "1");
    Scene::runFrame();
    Realtime::createRoom({.name = "room"});
    server.addPeer();
    Scene::runFrame();
    EXPECT_EQ(heard(), "joined");
    return server;
  }

  Object& placed = spawnYaml("{NetworkView: {id: 7}, Radio: }");
  NetworkView& view = *placed.get<NetworkView>();
};

TEST(Wire, CarriesEachKindOfValueAndRefusesBrokenBytes) {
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
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_FALSE(decodeFromWire(std::span(bytes).first(size))) << size;
  }
  EXPECT_ANY_THROW(encodeForWire({Scene::create("Local only")}));
}

TEST_F(RealtimeRoom, OfflineIsARoomOfOneThatRaisesNoCallbacks) {
  Realtime::goOffline();
  EXPECT_TRUE(Realtime::connected() && Realtime::isMaster() && view.isMine() && !Realtime::room());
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
  Scene::runFrame();
  EXPECT_FALSE(made || Realtime::offline());
  EXPECT_EQ(heard(), "#1 Me: all; #1 Me: master");
}

TEST_F(RealtimeRoom, ConnectingWithoutAServerFails) {
  Realtime::connect("eu", "1");
  Scene::runFrame();
  EXPECT_EQ(heard(), "ExceptionOnConnect; disconnected");
}

TEST_F(RealtimeRoom, APeerReachesOnlyRemoteCallsWithFittingArguments) {
  FakeServer& server = enterRoom();
  const LogCapture log;
  server.deliverCall(FakeServer::kPeer, 7, "Secret");
  server.deliverCall(FakeServer::kPeer, 7, "RPC_Say", {5});
  server.deliverCall(FakeServer::kPeer, 7, "RPC_Say", {"too", "many"});
  server.deliverCall(9, 7, "RPC_Say", {"from nobody"});
  server.deliver(FakeServer::kPeer, {1, 2, 3});
  server.deliverCall(FakeServer::kPeer, 7, "RPC_Say", {"hello"});
  Scene::runFrame();
  EXPECT_EQ(heard(), "#2 Peer 2: hello");
  EXPECT_TRUE(log.has("dropped") && log.errors() == 0) << log.text();
}

TEST_F(RealtimeRoom, APeersObjectsAreItsOwnAndLeaveWithIt) {
  FakeServer& server = enterRoom();
  server.mirror = true;
  const int id = Realtime::instantiate("test/Radio", {}, {})->get<NetworkView>()->id;
  Scene::runFrame();
  const Ref<NetworkView> theirs = Realtime::findView(id + 1);
  ASSERT_TRUE(theirs);
  EXPECT_TRUE(!theirs->isMine() && theirs->owner()->actorNumber == FakeServer::kPeer);
  server.removePeer();
  Scene::runFrame();
  EXPECT_TRUE(!theirs && Realtime::findView(id));
}

}  // namespace
}  // namespace skyrend
