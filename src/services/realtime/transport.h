#pragma once

#include "services/realtime/room.h"

namespace skyrend {

/// What a transport reports, always from inside `Transport::poll`.
class TransportListener {
 public:
  virtual void connected() = 0;
  virtual void disconnected(DisconnectCause cause) = 0;
  virtual void roomsListed(std::vector<Room> rooms) = 0;
  /// The others are then announced by `playerJoined` with `alreadyThere`, before `roomReady`.
  virtual void roomEntered(Room room, int localActor) = 0;
  virtual void roomReady() = 0;
  virtual void roomRefused(bool creating, int code, const std::string& reason) = 0;
  virtual void playerJoined(int actor, const std::string& name, bool alreadyThere) = 0;
  virtual void playerLeft(int actor) = 0;
  /// Properties of that actor, or of the room for 0.
  virtual void propertiesChanged(int actor, const Properties& changes) = 0;
  /// Whoever changed them, the changer too.
  virtual void roomChanged(const RoomFlags& flags) = 0;
  /// The server vouches for `sender`; the bytes are whatever the peer sent.
  virtual void received(int sender, std::span<const std::uint8_t> event) = 0;

 protected:
  ~TransportListener() = default;
};

/// The way to a room server: rooms, properties, and opaque events between a room's players.
class Transport {
 public:
  static constexpr int kOthers = 0;
  /// Interest group 0 reaches everyone in the room; each player also hears the groups it joined.
  static constexpr int kEveryone = 0;

  struct Login {
    std::string region;
    std::string gameVersion;
    std::string userId;
    std::string playerName;
    bool joinLobby = true;
    std::string ticket;  ///< signed by the services; the room server admits no one without it
  };

  virtual ~Transport() = default;

  virtual void connect(const Login& login) = 0;
  virtual void disconnect() = 0;
  virtual void createRoom(const Room& room) = 0;
  /// The passcode counts only for a room that has one.
  virtual void joinRoom(const std::string& name, const std::string& passcode) = 0;
  /// Back to the lobby, if it joined one.
  virtual void leaveRoom() = 0;
  /// Any player of the room may change them.
  virtual void changeRoom(const RoomFlags& flags) = 0;
  /// Of the local player, or of the room for actor 0. They are not echoed.
  virtual void setProperties(int actor, const Properties& changes) = 0;
  /// To one actor or to kOthers; to kOthers, only those who hear `group` receive it.
  virtual void send(int receiver, const Bytes& event, Delivery delivery, int group) = 0;
  /// Stops hearing the groups of `leave`, then hears those of `join`.
  virtual void changeGroups(const std::vector<int>& leave, const std::vector<int>& join) = 0;
  virtual double serverTime() const = 0;
  /// The round trip to the server in milliseconds; 0 while unknown.
  virtual int ping() const = 0;
  virtual ServerCounts counts() const = 0;
  virtual void poll(TransportListener& listener) = 0;
};

}  // namespace skyrend
