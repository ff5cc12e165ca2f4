#pragma once

#include <optional>
#include <string>

#include "server/services/http_server.h"
#include "server/services/service_context.h"

namespace skyrend {

/// The web service's paths of squadrons: their records, the mail of abuse reports, squadron game
/// invitations and the public room directory. Member counts and totals are the server's own.
class SquadronPaths {
 public:
  /// Seconds that an invitation lasts after its last refresh, at most: no longer than its room.
  /// A directory entry lasts as long as its room.
  static constexpr std::int64_t kInvitationLifetime = 60;
  /// Seconds between two mails of one player to one recipient.
  static constexpr std::int64_t kMailInterval = 60;

  explicit SquadronPaths(ServiceContext context) : context_(context) {}

  /// The reply, or none when `path` is not one of these.
  std::optional<ServerReply> handle(const std::string& path, const ServerRequest& request);

 private:
  ServiceContext context_;
};

}  // namespace skyrend
