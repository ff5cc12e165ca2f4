#pragma once

#include <optional>
#include <set>
#include <string>

#include "server/services/http_server.h"
#include "server/services/service_context.h"

namespace soci {
class session;
}

namespace skyrend {

/// The roles of every squadron. The founder holds the first; accepted applicants the last.
struct SquadronRoles {
  static constexpr const char* kCommander = "admins";
  static constexpr const char* kOfficer = "officers";
  static constexpr const char* kPrivate = "members";
};

/// A player's place in a squadron.
struct Membership {
  std::string squadronId;
  std::string squadronName;  ///< the tag
  std::string roleId;
};

/// What the services know of squadrons, for every path that must check a right.
class Squadrons {
 public:
  static constexpr int kMemberMaximum = 100;

  /// The player's first squadron, by the order of joining.
  static std::optional<Membership> firstOf(soci::session& sql, const std::string& playerId);
  /// The player's role in that squadron; empty when not a member.
  static std::string roleIn(soci::session& sql, const std::string& squadronId,
                            const std::string& playerId);
  static int memberCount(soci::session& sql, const std::string& squadronId);
  /// The ids of the squadron's members; none when there is no such squadron.
  static std::set<std::string> members(soci::session& sql, const std::string& squadronId);
  static bool exists(soci::session& sql, const std::string& squadronId);
  /// A battle's score that the player may later add to the squadron's total.
  static void notePendingScore(soci::session& sql, const std::string& playerId, long long score);
};

/// The backend's group calls: groups, roles, members, applications and blocks. Every call checks
/// the caller's role in the group against the role table, whatever the game's panels show.
class GroupCalls {
 public:
  explicit GroupCalls(ServiceContext context) : context_(context) {}

  /// The reply, or none when `name` is not a group call.
  std::optional<ServerReply> handle(const std::string& name, const ServerRequest& request);

 private:
  ServiceContext context_;
};

}  // namespace skyrend
