#pragma once

#include "services/realtime/player.h"

namespace skyrend {

/// A room as the lobby lists it, or the one that the player is in.
struct Room {
  std::string name;
  int playerCount = 0;
  int maxPlayers = 0;
  bool open = true;
  bool visible = true;
  Properties properties;
  std::vector<std::string> lobbyKeys;  ///< the properties that the lobby shows
  /// Asked of joiners, and kept by the server alone: it never travels back to any client.
  std::string passcode;
};

/// Changes of a room while it runs; what is empty stays as it is.
struct RoomFlags {
  std::optional<bool> open;
  std::optional<bool> visible;
  std::optional<int> maxPlayers;
};

/// How many are on the server, as the lobby last reported.
struct ServerCounts {
  int playersOnline = 0;
  int playersInRooms = 0;
  int rooms = 0;
};

/// How an event travels: reliably and in order, or as soon as possible and possibly not at all;
/// bulk is reliable too, on a channel of its own, so that it holds up no call.
enum class Delivery { Reliable, Unreliable, Bulk };

/// Why the server refuses to create or join a room.
namespace RoomError {
constexpr int kUserIdInUse = 32746;  ///< that user id is in the room already
constexpr int kNoSuchRoom = 32758;
constexpr int kWrongPasscode = 32759;
constexpr int kClosed = 32764;
constexpr int kFull = 32765;
constexpr int kNameTaken = 32766;
constexpr int kInvalid = 32767;  ///< a malformed request, or one made from inside a room
}  // namespace RoomError

enum class DisconnectCause {
  DisconnectByClientLogic,
  ExceptionOnConnect,
  DisconnectByClientTimeout,
  DisconnectByServerLogic,
};

}  // namespace skyrend
