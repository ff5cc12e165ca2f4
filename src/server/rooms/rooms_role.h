#pragma once

#include <memory>

#include "server/rooms/room_server.h"
#include "server/server_settings.h"
#include "server/tickets/ticket.h"

namespace skyrend {

/// The realtime room service: lobbies, rooms and the relay between a room's players, on ENet with
/// one service thread.
class RoomsRole {
 public:
  static constexpr int kMaxPeers = 1024;  ///< each costs ENet a little on every service
  static constexpr int kServiceIntervalMs = 10;
  RoomsRole(const ServerSettings& settings, const TicketKey& tickets);
  ~RoomsRole();

  /// Listens and serves on a thread of its own. Throws, saying why, if it cannot listen.
  void start();
  void stop();

  /// What it has refused so far; for the tests and the log.
  const DropCounters& dropped() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace skyrend
