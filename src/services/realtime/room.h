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
  /// Given when the room is made, kept and checked by the server, and never listed. Empty: none.
  std::string passcode;
};

/// Why the server refused to let the player into a room (the code of a failed join or create).
namespace RoomRefusal {
constexpr int kWrongPasscode = 32750;
constexpr int kNoSuchRoom = 32758;
constexpr int kRoomFull = 32765;
constexpr int kUserIdInUse = 32746;
}  // namespace RoomRefusal

enum class DisconnectCause {
  DisconnectByClientLogic,
  ExceptionOnConnect,
  DisconnectByClientTimeout,
  DisconnectByServerLogic,
};

}  // namespace skyrend
