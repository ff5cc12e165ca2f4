#pragma once

#include <array>
#include <atomic>
#include <bitset>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "server/tickets/rooms_report.h"
#include "server/tickets/ticket.h"
#include "services/realtime/room_protocol.h"

namespace skyrend {

/// What the server drops, by reason. Read from any thread.
enum class Dropped {
  Oversized,      ///< longer than a message may be
  Malformed,      ///< not a message, or not one that this state allows
  Flood,          ///< over the peer's rate
  Unauthorised,   ///< a refused login, or a message before one
  NotRemoteCall,  ///< a method that peers may not call
  MasterOnly,     ///< a room object or a rule reply from a player that is not the master
  ForgedId,       ///< an instantiation with ids that are not the sender's
  NotController,  ///< state or destruction of a view that the sender does not control
  OtherPlayer,    ///< properties of another player
  UnknownView,    ///< crossed with its object's removal
  WrongPasscode,
  OtherSide,  ///< a voice batch for a player of the other side, or for more than one player
  Count
};

struct DropCounters {
  /// "flood 3, forged id 1", of those that are not zero.
  std::string describe() const;

  std::array<std::atomic<std::uint64_t>, static_cast<std::size_t>(Dropped::Count)> counts{};
  std::uint64_t operator[](Dropped reason) const {
    return counts[static_cast<std::size_t>(reason)].load(std::memory_order_relaxed);
  }
  void add(Dropped reason) {
    counts[static_cast<std::size_t>(reason)].fetch_add(1, std::memory_order_relaxed);
  }
};

/// Where the room server's messages go: ENet in the server, a recorder in tests and the fuzzer.
class RoomOutbox {
 public:
  virtual void send(const std::vector<int>& peers, int channel, const Bytes& message) = 0;
  /// An event of the unreliable channel from actor `sender`, which may wait to go with others in
  /// one message; by default it goes at once, relayed alone.
  virtual void sendUnreliable(const std::vector<int>& peers, int sender, const Bytes& event);
  /// After the messages sent so far.
  virtual void disconnect(int peer) = 0;

 protected:
  ~RoomOutbox() = default;
};

/// The rooms role's state and rules, apart from the network: lobbies of rooms, the relay between a
/// room's players, and the instantiation cache that late joiners receive. Single-threaded.
class RoomServer {
 public:
  struct Options {
    std::vector<std::string> regions;
    int maxPlayers = room_protocol::kMaxPlayers;
    double messagesPerSecond = 400;  ///< a peer's sustained rate; twice as many in a burst
    double bytesPerSecond = 256 * 1024;
  };

  RoomServer(Options options, const TicketKey& tickets, RoomOutbox& outbox);
  ~RoomServer();

  /// Times are seconds of the server's clock; `unixNow` judges tickets.
  void connected(int peer);
  void disconnected(int peer);
  void received(int peer, int channel, std::span<const std::uint8_t> message, double now,
                std::int64_t unixNow);
  /// Sends the lobbies what changed. Called a few times a second.
  void tick(double now);

  const DropCounters& dropped() const { return dropped_; }
  ServerCounts counts() const;
  /// Every room with a player in it, as the services are told of it.
  std::vector<LiveRoom> liveRooms() const;

 private:
  struct Peer;
  struct Room;
  struct ViewRange;

  Peer* peer(int id);
  void drop(Dropped reason);
  bool withinRate(Peer& peer, std::size_t size, double now);

  void login(Peer& peer, const Values& message, double now, std::int64_t unixNow);
  void createRoom(Peer& peer, const Values& message);
  void joinRoom(Peer& peer, const Values& message, double now);
  void leaveRoom(Peer& peer);
  void setProperties(Peer& peer, const Values& message);
  void changeRoom(Peer& peer, const Values& message);
  void relay(Peer& peer, int channel, const Values& message);
  void changeGroups(Peer& peer, const Values& message);
  void ping(Peer& peer, const Values& message, double now);

  /// Whether the room's rules let `sender` send that event; it may update the cache.
  bool admits(Room& room, int sender, int channel, const Values& event, const Bytes& bytes);
  std::optional<int> controller(const Room& room, int viewId) const;
  bool sameSide(const Room& room, int sender, int receiver) const;
  void enter(Peer& peer, Room& room);
  void refuse(Peer& peer, bool creating, int code, std::string_view reason);
  void sendRoomList(const std::string& lobby, const std::vector<int>& peers);
  void lobbyChanged(const std::string& lobby);
  void send(const std::vector<int>& peers, int channel, const Values& message);
  std::vector<int> peersOf(const Room& room, int except) const;

  Options options_;
  const TicketKey& tickets_;
  RoomOutbox& outbox_;
  double now_ = 0;
  std::map<int, std::unique_ptr<Peer>> peers_;
  std::vector<int> relayTo_;  ///< kept from one relayed message to the next, with its room
  std::map<std::string, std::map<std::string, std::unique_ptr<Room>>> lobbies_;
  std::set<std::string> changedLobbies_;
  double nextLobbyUpdate_ = 0;
  int roomsMade_ = 0;
  DropCounters dropped_;
};

}  // namespace skyrend
