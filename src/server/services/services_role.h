#pragma once

#include <memory>
#include <string>

#include "server/server_settings.h"
#include "server/tickets/ticket.h"

namespace skyrend {

class ChatService;

/// The backend, the web service, the account service and the mail outbox, over HTTP, and the
/// chat over WebSocket on the same listener.
class ServicesRole {
 public:
  ServicesRole(const ServerSettings& settings, const TicketKey& tickets);
  ~ServicesRole();

  /// Opens the storage, runs its migrations, then listens and serves on threads of its own.
  /// Throws, saying why, if it cannot.
  void start();
  void stop();
  /// The port it listens on: the one asked for, or the one chosen when asked for 0.
  int port() const;
  /// Once started.
  const ChatService& chat() const;
  /// Takes the report of the rooms role of this process, as if it had been posted. Throws a
  /// refusal when it is not taken.
  void acceptRoomsReport(const std::string& report, const std::string& tag);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace skyrend
