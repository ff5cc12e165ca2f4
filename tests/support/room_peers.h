#pragma once

#include <deque>

#include "server/rooms/rooms_role.h"
#include "services/realtime/enet_transport.h"

namespace skyrend {

/// A rooms role on this machine's loopback, on a port that the system finds free.
class LocalRoomServer {
 public:
  /// With `deliver`, its reports of its rooms go there.
  explicit LocalRoomServer(RoomsRole::DeliverReport deliver = {});
  ~LocalRoomServer();

  const TicketKey& key() const { return key_; }
  std::string ticket(const std::string& account = "A1") const;
  std::string address() const { return fmt::format("127.0.0.1:{}", port_); }
  int port() const { return port_; }
  const DropCounters& dropped() const { return role_->dropped(); }
  /// Ends it the way a crash would, without a word to its clients.
  void vanish();

 private:
  TicketKey key_ = TicketKey::random();
  int port_ = 0;
  std::unique_ptr<RoomsRole> role_;
};

/// What a transport reported, in order, as one line of text per report; events keep their bytes.
class RoomPeer final : public TransportListener {
 public:
  struct Heard {
    int sender;
    Values event;
  };

  explicit RoomPeer(const std::string& server);

  void login(const std::string& ticket, const std::string& userId, const std::string& name = "",
             const std::string& region = "eu");
  void poll() { transport.poll(*this); }

  EnetTransport transport;
  std::vector<std::string> reports;
  std::vector<Heard> heard;
  std::vector<Room> rooms;
  std::optional<Room> room;
  int actor = 0;
  bool ready = false;
  bool isConnected = false;
  std::optional<DisconnectCause> cause;
  std::optional<int> refusedWith;
  std::map<int, Properties> properties;  ///< by actor, 0 for the room
  std::set<int> others;

 private:
  void connected() override;
  void disconnected(DisconnectCause cause) override;
  void roomsListed(std::vector<Room> rooms) override;
  void roomEntered(Room room, int localActor) override;
  void roomReady() override;
  void roomRefused(bool creating, int code, const std::string& reason) override;
  void playerJoined(int actor, const std::string& name, bool alreadyThere) override;
  void playerLeft(int actor) override;
  void propertiesChanged(int actor, const Properties& changes) override;
  void roomChanged(const RoomFlags& flags) override;
  void received(int sender, std::span<const std::uint8_t> event) override;
};

/// Polls the peers until `done` holds or the seconds run out; false if they did.
bool pollUntil(const std::vector<RoomPeer*>& peers, const std::function<bool()>& done,
               double seconds = 5);

}  // namespace skyrend
