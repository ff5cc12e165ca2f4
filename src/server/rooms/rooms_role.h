#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/rooms/room_server.h"
#include "server/server_settings.h"
#include "server/tickets/ticket.h"

namespace skyrend {

/// The realtime room service: lobbies, rooms and the relay between a room's players, on ENet with
/// one service thread. Every few seconds, and soon after a room opens or closes, it reports the
/// rooms that it holds to the services, tagged with the cluster's key.
class RoomsRole {
 public:
  /// Hands a report and its tag to the services; throws, saying why, when they did not take it.
  using DeliverReport = std::function<void(const std::string& report, const std::string& tag)>;
  /// Seconds between two reports when nothing changes; the services forget a process that sends
  /// none for a few of them.
  static constexpr double kReportInterval = 2;
  /// Players at once; each costs ENet a little on every service, so more players want more
  /// processes rather than a larger one.
  static constexpr int kMaxPeers = 256;
  /// What arrives waits in the socket for up to one tick, and what goes out to one peer within it
  /// shares its datagrams. Each tick wakes the thread, and a wakeup costs the server more than
  /// the relay itself: at 10 ms, ticks were some two fifths of it with a full room.
  static constexpr int kServiceIntervalMs = 20;
  /// How long a peer's state updates may wait for others to share their datagram.
  static constexpr int kStateWaitMs = 50;
  /// Without `deliver` it reports to nobody.
  RoomsRole(const ServerSettings& settings, const TicketKey& tickets, DeliverReport deliver = {});
  ~RoomsRole();

  /// Listens and serves on a thread of its own. Throws, saying why, if it cannot listen.
  void start();
  void stop();
  /// The UDP port it listens on once started: one the system chose where the settings give 0.
  int port() const;

  /// What it has refused so far; for the tests and the log.
  const DropCounters& dropped() const;
  /// UDP datagrams that it has sent and received so far, from any thread; for the bench.
  struct Datagrams {
    std::uint64_t sent = 0;
    std::uint64_t received = 0;
  };
  Datagrams datagrams() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace skyrend
