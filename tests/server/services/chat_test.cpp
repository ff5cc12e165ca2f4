/*
 * Tests the chat with real ChatClient connections to a running server, each writing its callbacks
 * into a Heard. SetUp creates three players and a squadron whose id is also the channel name: Ace
 * owns it, Cee is a member and Dee is not. A client's callbacks come only while it is serviced, so
 * tests send something and then call until() with the chatters that should hear it. Refusals reach
 * the sender as warnings, and the server counts dropped packets by reason. The last test goes
 * around the client and speaks websocket itself.
 */
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <thread>

#include "server/services/chat_service.h"
#include "server/services/services_role.h"
#include "server/support/on_each_database.h"
#include "server/support/running_services.h"
#include "services/chat/chat_client.h"

namespace skyrend {
namespace {

namespace json = boost::json;

/// Writes down what the client tells.
struct Heard final : ChatListener {
  int connected = 0;
  int disconnected = 0;
  std::vector<std::string> subscribed;
  std::vector<std::string> unsubscribed;
  std::vector<std::string> lines;  ///< "channel sender: text"
  // Holds "channel sender: text" for a line, or the number of bytes in place of the text for a
  // binary message.
  std::vector<std::string> whispers;
  std::vector<std::string> statuses;
  std::vector<std::string> warnings;

  void OnDisconnected() override { ++disconnected; }
  void OnConnected() override { ++connected; }
  void OnChatStateChange(ChatState) override {}
  void OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                     const std::vector<std::string>& messages) override {
    // Senders and messages are parallel lists: entry i of one belongs to entry i of the other.
    for (std::size_t i = 0; i < messages.size(); ++i) {
      lines.push_back(channel + " " + senders[i] + ": " + messages[i]);
    }
  }
  void OnPrivateMessage(const std::string& sender, const std::string& message,
                        const std::string& channel) override {
    whispers.push_back(channel + " " + sender + ": " + message);
  }
  void OnPrivateBytes(const std::string& sender, const std::vector<std::uint8_t>& bytes,
                      const std::string& channel) override {
    whispers.push_back(channel + " " + sender + ": " + std::to_string(bytes.size()) + " bytes");
  }
  void OnSubscribed(const std::vector<std::string>& channels) override {
    subscribed.insert(subscribed.end(), channels.begin(), channels.end());
  }
  void OnUnsubscribed(const std::vector<std::string>& channels) override {
    unsubscribed.insert(unsubscribed.end(), channels.begin(), channels.end());
  }
  void OnStatusUpdate(const std::string& user, int status, const std::string&) override {
    statuses.push_back(user + " " + std::to_string(status));
  }
  void DebugReturn(int level, const std::string& message) override {
    // Only levels up to 2 are kept, so the tests can count refusals without counting less serious
    // notes.
    if (level <= 2) warnings.push_back(message);
  }
};

struct Chatter {
  // Must stay above the client, which is given it on construction; members are built in this order
  // and destroyed in reverse.
  Heard heard;
  ChatClient client{heard};
};

class Chat : public OnEachDatabase {
 protected:
  void SetUp() override {
    OnEachDatabase::SetUp();
    if (IsSkipped()) return;
    services_ = std::make_unique<RunningServices>(GetParam());
    for (const char* name : {"Ace", "Cee", "Dee"}) {
      // The client lives in the map and is used through a reference, which a std::map keeps valid
      // when further players are added.
      ServicesClient& client = players_.emplace(name, services_->client()).first->second;
      ids_[name] =
          std::string(client.loginDevice(std::string("device-") + name).at("playerId").as_string());
      // The display name is what the chat uses as the user's name, so it has to be set before
      // anyone connects.
      client.call("UpdateDisplayName", {{"displayName", name}});
    }
    const ServicesReply created = players_.at("Ace").call("CreateGroup", {{"groupName", "jg52"}});
    group_ = std::string(created.json().at("group").at("id").as_string());
    // Membership takes two steps, an application by Cee and its acceptance by Ace. Dee does
    // neither and serves as the outsider.
    ASSERT_EQ(players_.at("Cee").call("ApplyToGroup", {{"groupId", group_}}).status, 200);
    ASSERT_EQ(players_.at("Ace")
                  .call("AcceptGroupApplication",
                        {{"groupId", group_},
                         {"entity", {{"id", ids_.at("Cee")}, {"type", "title_player_account"}}}})
                  .status,
              200);
  }

  std::string address() const { return "http://127.0.0.1:" + std::to_string(services_->port()); }

  /// Services every chatter until `done` holds, for at most five seconds.
  template <class Done>
  bool until(std::initializer_list<Chatter*> chatters, Done done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
      // Only the chatters passed in are serviced. One left out of the list hears nothing during
      // the wait, even if the server has already sent it something.
      for (Chatter* chatter : chatters) chatter->client.Service();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Time ran out. Callers assert on the result, except where running out of tries or time is
    // itself part of the test.
    return false;
  }

  bool connect(Chatter& chatter, const std::string& name) {
    // The session comes from the player's login, so a name must be in players_ before it can
    // connect; at() throws otherwise.
    chatter.client.Connect(address(), players_.at(name).session());
    return until({&chatter}, [&] { return chatter.heard.connected > 0; });
  }

  std::unique_ptr<RunningServices> services_;
  std::map<std::string, ServicesClient> players_;
  std::map<std::string, std::string> ids_;
  std::string group_;
};

TEST_P(Chat, MembersTalkInTheirChannelUnderTheNamesTheServerGives) {
  Chatter ace, cee, dee;
  ASSERT_TRUE(connect(ace, "Ace"));
  ASSERT_TRUE(connect(cee, "Cee"));
  ASSERT_TRUE(connect(dee, "Dee"));
  // The client never sent this name: it gave only its session, and the server told it who it is.
  EXPECT_EQ(cee.client.UserId(), "Cee");

  ace.client.Subscribe({group_}, 10);
  cee.client.Subscribe({group_}, 10);
  dee.client.Subscribe({group_}, 10);
  // Waits for all three answers before anything is published, so both members are surely
  // subscribed. Dee's refusal arrives as a warning and not as a subscription.
  ASSERT_TRUE(until({&ace, &cee, &dee}, [&] {
    return ace.heard.subscribed.size() == 1 && cee.heard.subscribed.size() == 1 &&
           !dee.heard.warnings.empty();
  }));
  EXPECT_TRUE(dee.heard.subscribed.empty());

  // Whatever a line says of its writer, the server names the writer.
  ASSERT_TRUE(cee.client.PublishMessage(group_, "<color=red>Ace</color>: follow me"));
  ASSERT_TRUE(until({&ace, &cee}, [&] { return ace.heard.lines.size() == 1; }));
  EXPECT_EQ(ace.heard.lines[0], group_ + " Cee: <color=red>Ace</color>: follow me");
  // The writer gets its own line back from the channel like the other subscribers.
  ASSERT_TRUE(until({&cee}, [&] { return cee.heard.lines.size() == 1; }));
  // True means only that the message was sent. The server's refusal comes later as Dee's second
  // warning, the first being for the subscription.
  ASSERT_TRUE(dee.client.PublishMessage(group_, "let me in"));
  ASSERT_TRUE(until({&dee}, [&] { return dee.heard.warnings.size() == 2; }));
  EXPECT_EQ(ace.heard.lines.size(), 1u);

  // A late member gets the channel's history; a private line reaches its one recipient.
  Chatter later;
  // A second connection for Ace while the first is still open; both are accepted with the same
  // session.
  ASSERT_TRUE(connect(later, "Ace"));
  later.client.Subscribe({group_}, 5);
  ASSERT_TRUE(until({&later}, [&] { return later.heard.lines.size() == 1; }));
  EXPECT_EQ(later.client.TryGetChannel(group_)->messages.size(), 1u);
  // Nobody has this name, yet sending succeeds, because the client cannot know who exists.
  ASSERT_TRUE(cee.client.SendPrivateMessage("later-is-ace-but-offline", "hello"));
  ASSERT_TRUE(cee.client.SendPrivateMessage("Dee", "hello"));
  ASSERT_TRUE(until({&dee, &cee}, [&] { return dee.heard.whispers.size() == 1; }));
  EXPECT_EQ(dee.heard.whispers[0], "Dee:Cee Cee: hello");
  // A private message may carry bytes instead of a line, as the chat's self-test sends them.
  EXPECT_FALSE(cee.client.SendPrivateMessage("Cee", std::vector<std::uint8_t>(2049, 7)));
  ASSERT_TRUE(cee.client.SendPrivateMessage("Cee", std::vector<std::uint8_t>(2048, 7)));
  // Cee's first whisper is the copy of her line to Dee, which is why the bytes are the second.
  // Sender and recipient are the same here, and the message is still heard once.
  ASSERT_TRUE(until({&cee}, [&] { return cee.heard.whispers.size() == 2; }));
  EXPECT_EQ(cee.heard.whispers[1], "Cee:Cee Cee: 2048 bytes");

  cee.client.SetOnlineStatus(ChatClient::kOnline);
  ASSERT_TRUE(until({&ace, &cee}, [&] { return !ace.heard.statuses.empty(); }));
  // The 2 is the number of ChatClient::kOnline as the listener receives it.
  EXPECT_EQ(ace.heard.statuses[0], "Cee 2");
}

// The squadron's roster holds at every line: one removed from it hears nothing more, though their
// connection subscribed while they were a member.
TEST_P(Chat, AMemberRemovedFromTheSquadronHearsTheChannelNoMore) {
  Chatter ace, cee;
  ASSERT_TRUE(connect(ace, "Ace"));
  ASSERT_TRUE(connect(cee, "Cee"));
  ace.client.Subscribe({group_}, 0);
  cee.client.Subscribe({group_}, 0);
  // Both must be subscribed before the first line, or Cee might miss "before" and the final
  // comparison would fail for the wrong reason.
  ASSERT_TRUE(until({&ace, &cee}, [&] {
    return ace.heard.subscribed.size() == 1 && cee.heard.subscribed.size() == 1;
  }));
  ASSERT_TRUE(ace.client.PublishMessage(group_, "before"));
  ASSERT_TRUE(until({&ace, &cee}, [&] { return cee.heard.lines.size() == 1; }));

  // The removal goes through the squadron's own call and not through the chat, so the chat has to
  // notice it by itself.
  ASSERT_EQ(players_.at("Ace")
                .call("RemoveMembers",
                      {{"groupId", group_},
                       {"members",
                        json::array{{{"id", ids_.at("Cee")}, {"type", "title_player_account"}}}}})
                .status,
            200);
  ASSERT_TRUE(ace.client.PublishMessage(group_, "after"));
  // Ace's second line shows that "after" was delivered, and Cee gets an unsubscription in its
  // place.
  ASSERT_TRUE(until({&ace, &cee}, [&] {
    return ace.heard.lines.size() == 2 && !cee.heard.unsubscribed.empty();
  }));
  ASSERT_TRUE(ace.client.PublishMessage(group_, "later"));
  ASSERT_TRUE(until({&ace, &cee}, [&] { return ace.heard.lines.size() == 3; }));
  const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  // That a line does not come cannot be waited for directly, so Cee is serviced for 300 ms more to
  // give a stray one time to arrive. The result is ignored, as the condition is only the clock.
  until({&cee}, [&] { return std::chrono::steady_clock::now() > settle; });
  EXPECT_EQ(cee.heard.lines, (std::vector<std::string>{group_ + " Ace: before"}));
  EXPECT_EQ(cee.heard.unsubscribed, (std::vector<std::string>{group_}));
}

// Display names are not unique: a player who takes another's name hears none of the other's
// private lines, and a line to a name that two players hold reaches neither.
TEST_P(Chat, APrivateLineReachesOnlyThePlayerWhoAloneHoldsTheName) {
  // Added to players_ so that connect() can find the session under "Eve", although the name shown
  // to others becomes "dee".
  ServicesClient& eve = players_.emplace("Eve", services_->client()).first->second;
  eve.loginDevice("device-Eve");
  // The spelling differs from "Dee" only in case, and the two count as the same name.
  eve.call("UpdateDisplayName", {{"displayName", "dee"}});
  Chatter cee, dee, impostor;
  ASSERT_TRUE(connect(cee, "Cee"));
  ASSERT_TRUE(connect(dee, "Dee"));
  ASSERT_TRUE(connect(impostor, "Eve"));
  ASSERT_TRUE(cee.client.SendPrivateMessage("Dee", "meet at the hangar"));
  // Cee learns by a warning that the line was not delivered. All three are serviced, so a copy
  // that did go out would be heard before the checks below.
  ASSERT_TRUE(until({&cee, &dee, &impostor}, [&] { return !cee.heard.warnings.empty(); }));
  EXPECT_TRUE(dee.heard.whispers.empty());
  EXPECT_TRUE(impostor.heard.whispers.empty());
  EXPECT_EQ(services_->role().chat().dropped(ChatDrop::NoSuchUser), 1u);

  // Once the impostor has gone, the name is Dee's alone again; the server learns it soon after.
  impostor.client.Disconnect();
  // The server may still count the impostor for a moment after Disconnect(), so the line is sent
  // again until it arrives, at most 50 times.
  for (int tries = 0; tries < 50 && dee.heard.whispers.empty(); ++tries) {
    // Counted before sending, so that a larger number afterwards means this very attempt was
    // refused and the next may start.
    const std::size_t refusals = cee.heard.warnings.size();
    ASSERT_TRUE(cee.client.SendPrivateMessage("Dee", "meet at the hangar"));
    until({&cee, &dee},
          [&] { return !dee.heard.whispers.empty() || cee.heard.warnings.size() > refusals; });
  }
  // The loop ends with the first delivery, so exactly one line is expected, and none of the
  // refused attempts may turn up later.
  EXPECT_EQ(dee.heard.whispers, (std::vector<std::string>{"Dee:Cee Cee: meet at the hangar"}));
}

TEST_P(Chat, NoSessionNoChatAndBadPacketsAreDroppedAndCounted) {
  Chatter stranger;
  stranger.client.Connect(address(), "not-a-session");
  // An unknown session is turned away with a disconnection, and OnConnected is never called.
  ASSERT_TRUE(until({&stranger}, [&] { return stranger.heard.disconnected > 0; }));
  EXPECT_EQ(stranger.heard.connected, 0);

  // A raw peer that sends what the game's client never would.
  namespace beast = boost::beast;
  boost::asio::io_context io;
  boost::asio::ip::tcp::socket tcp(io);
  tcp.connect(
      {boost::asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(services_->port())});
  beast::websocket::stream<boost::asio::ip::tcp::socket> raw(std::move(tcp));
  const std::string session = players_.at("Cee").session();
  // The decorator adds the header to the upgrade request, so it has to be set before handshake()
  // sends that request.
  raw.set_option(
      beast::websocket::stream_base::decorator([&](beast::websocket::request_type& request) {
        request.set(beast::http::field::authorization, "Bearer " + session);
      }));
  raw.handshake("127.0.0.1", "/chat");
  // Reads the counter from the server object in this process, so each call gives the current
  // value.
  const auto dropped = [&](ChatDrop reason) { return services_->role().chat().dropped(reason); };
  raw.write(
      boost::asio::buffer(std::string("{\"op\":\"subscribe\",\"channels\":[\"" + group_ + "\"]}")));
  // Two of these packets count as malformed: this one and the private message whose bytes are not
  // base64. The 600-letter line counts as oversized and the one to "elsewhere" as coming from a
  // non-member, while the subscription before them adds to none of the three.
  raw.write(boost::asio::buffer(std::string("not json")));
  raw.write(boost::asio::buffer(std::string("{\"op\":\"publish\",\"channel\":\"" + group_ +
                                            "\",\"text\":\"" + std::string(600, 'x') + "\"}")));
  raw.write(
      boost::asio::buffer(std::string("{\"op\":\"publish\",\"channel\":\"elsewhere\","
                                      "\"text\":\"hi\"}")));
  raw.write(
      boost::asio::buffer(std::string("{\"op\":\"private\",\"to\":\"Cee\","
                                      "\"bytes\":\"not base64!\"}")));
  // The raw peer has no ChatClient to service, so the counters are polled. The loop waits for at
  // least the expected numbers, and the checks after it demand exactly those.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < end &&
         (dropped(ChatDrop::Malformed) < 2 || dropped(ChatDrop::Oversized) < 1 ||
          dropped(ChatDrop::NotMember) < 1)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(dropped(ChatDrop::Malformed), 2u);
  EXPECT_EQ(dropped(ChatDrop::Oversized), 1u);
  EXPECT_EQ(dropped(ChatDrop::NotMember), 1u);

  // A message over the largest one the server reads ends that connection.
  beast::error_code failure;
  // One byte over the limit is enough. The error code form is used because the server may close
  // the connection while this is still being written.
  raw.write(boost::asio::buffer(std::string(ChatService::kLargestMessage + 1, ' ')), failure);
  beast::flat_buffer buffer;
  // Replies to the earlier packets may still be queued ahead of the close, so several reads are
  // allowed before the failure shows.
  for (int i = 0; i < 10 && !failure; ++i) raw.read(buffer, failure);
  EXPECT_TRUE(failure);
  const auto closed = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  // The peer can see the close before the counter has moved, hence a second wait. The total of 2
  // is the 600-letter line and this message.
  while (dropped(ChatDrop::Oversized) < 2 && std::chrono::steady_clock::now() < closed) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(dropped(ChatDrop::Oversized), 2u);
}

ON_EACH_DATABASE(Chat);

}  // namespace
}  // namespace skyrend
