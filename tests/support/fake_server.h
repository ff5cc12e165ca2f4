#pragma once

#include <deque>

#include "services/realtime/realtime.h"
#include "services/realtime/transport.h"

namespace skyrend {

/// A room server in the test's hands. It lets the client in and keeps what it sends.
class FakeServer final : public Transport {
 public:
  static constexpr int kPeer = 2;

  /// Becomes the realtime client's transport.
  static FakeServer& install();

  int clientActor = 1;         ///< the lowest number in the room is its master
  std::vector<Room> rooms;     ///< what the lobby lists
  std::optional<Login> login;  ///< as the client gave it
  std::map<std::string, int> playersByVersion;
  std::vector<int> groupsHeard;  ///< as the client last changed them
  std::vector<int> stateGroups;  ///< where each state update went
  int groupChanges = 0;
  std::vector<Values> sent;
  std::vector<int> sentTo;  ///< the receiver of each of `sent`
  /// The peer does whatever the client does, with objects of its own.
  bool mirror = false;

  void addPeer(int actor = kPeer);
  void removePeer(int actor = kPeer);
  void deliver(int sender, Bytes event);
  void deliverCall(int sender, int viewId, const std::string& name, const Values& args = {});
  /// How many calls of that name the client has sent.
  int calls(std::string_view name) const;
  /// Runs the frames until the client's next send, as its send rate has it, so that what it sent
  /// in the meantime has reached this server.
  static void awaitSend();

 private:
  void connect(const Login& given) override;
  void disconnect() override { pending_.clear(); }
  void createRoom(const Room& room) override;
  void joinRoom(const std::string& name, const std::string& passcode) override;
  void leaveRoom() override {}
  void changeRoom(const RoomFlags&) override {}
  void setProperties(int, const Properties&) override {}
  void send(int receiver, const Bytes& event, Delivery delivery, int group) override;
  void changeGroups(const std::vector<int>& leave, const std::vector<int>& join) override;
  double serverTime() const override { return Clock::unscaled(); }
  int ping() const override { return 0; }
  ServerCounts counts() const override;
  void poll(TransportListener& listener) override;

  std::deque<std::function<void(TransportListener&)>> pending_;
};

}  // namespace skyrend
