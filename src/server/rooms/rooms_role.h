#pragma once

#include <memory>

#include "server/server_settings.h"
#include "server/tickets/ticket.h"

namespace skyrend {

/// The realtime room service: lobbies, rooms and the relay between a room's players.
class RoomsRole {
 public:
  RoomsRole(const ServerSettings& settings, const TicketKey& tickets);
  ~RoomsRole();

  /// Listens and serves on threads of its own. Throws, saying why, if it cannot listen.
  void start();
  void stop();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace skyrend
