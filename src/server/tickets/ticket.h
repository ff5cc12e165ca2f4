#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skyrend {

/// Who a player is, as the services vouch for it to the rooms role. The rooms role checks a
/// ticket without asking the services, so that battles go on while those restart.
struct Ticket {
  std::string account;  ///< the backend's player id
  std::string callsign;
  std::string squadronTag;     ///< empty outside a squadron
  std::int64_t expiresAt = 0;  ///< Unix seconds
};

/// A secret that one cluster's processes share, kept in a file readable only by its owner.
class TicketKey {
 public:
  static constexpr std::size_t kSize = 32;

  /// Reads the key of `path`, or makes one there. Throws if neither can be done.
  static TicketKey loadOrCreate(const std::string& path);
  static TicketKey random();

  std::string sign(const Ticket& ticket) const;
  /// Empty unless this key signed the text and it has not expired by `now` (Unix seconds).
  std::optional<Ticket> verify(std::string_view text, std::int64_t now) const;

  /// A secret sealed for the database, so that a copy of the database alone does not give it
  /// away; the empty text stays empty.
  std::string seal(std::string_view secret) const;
  /// The sealed secret, or nothing when this key did not seal it.
  std::optional<std::string> unseal(std::string_view sealed) const;

  /// The tag by which a rooms process vouches for its report to the services, under a key of its
  /// own that comes from this one: a ticket's signature never passes for a report's, nor back.
  std::string tagReport(std::string_view report) const;
  bool reportIsTagged(std::string_view report, std::string_view tag) const;

 private:
  std::string key_;
};

}  // namespace skyrend
