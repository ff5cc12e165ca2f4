#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/services/http_server.h"
#include "server/services/service_context.h"
#include "server/tickets/rooms_report.h"

namespace soci {
class session;
}

namespace skyrend {

/// The rooms that the rooms processes hold, as their reports last said, kept in the database so
/// that every services process of the cluster sees them. The directory and the invitations are
/// checked against them.
class LiveRooms {
 public:
  /// The path that rooms processes post their reports to.
  static constexpr const char* kPath = "/rooms/report";
  /// Seconds without a report after which a rooms process and its rooms count as gone.
  static constexpr std::int64_t kSilenceLimit = 10;
  /// How far a report's time may stray from the services' clock, in seconds.
  static constexpr std::int64_t kClockSlack = 60;

  explicit LiveRooms(ServiceContext context) : context_(context) {}

  /// Answers a report posted to `kPath`, with its tag as "Authorization: Report TAG".
  ServerReply handle(const ServerRequest& request);
  /// Takes a rooms process's report: its rooms replace those of its last, and directory entries
  /// and invitations of rooms that are gone go with them. Throws a refusal when the report is
  /// malformed, not tagged by the cluster's key, or no later than the last of its process.
  void accept(const std::string& report, const std::string& tag);

  /// The open room of that name in that region on a rooms process that still reports.
  static std::optional<LiveRoom> find(soci::session& sql, const std::string& region,
                                      const std::string& name, std::int64_t now);

 private:
  ServiceContext context_;
};

}  // namespace skyrend
