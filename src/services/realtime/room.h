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
};

enum class DisconnectCause {
  DisconnectByClientLogic,
  ExceptionOnConnect,
  DisconnectByClientTimeout,
  DisconnectByServerLogic,
};

}  // namespace skyrend
