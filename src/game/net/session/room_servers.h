#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skyrend {

/// Where the room server of each region is. The player's settings name a host for each of the
/// four regions ("room_server_us", "room_server_usw", "room_server_asia", "room_server_eu"), by
/// default this machine, where `make server` starts one; `skyrend --server` names one host for
/// all of them, for one run.
class RoomServers {
 public:
  static constexpr int kPort = 5055;  ///< the rooms role's own

  struct Address {
    std::string host;
    int port = kPort;
    bool operator==(const Address&) const = default;
  };

  /// HOST or HOST:PORT, a name or an IPv4 address; an IPv6 address goes in brackets. Empty, with
  /// the reason in `problem`, for anything else.
  static std::optional<Address> parse(std::string_view text, std::string* problem = nullptr);
  /// The server of that region.
  static Address of(std::string_view region);
  /// For the rest of the run, every region's.
  static void useOnly(const Address& address) { chosen_ = address; }

  static std::string settingKey(std::string_view region);
  /// What admits the player to the room server: the services' ticket, once signed in; until then
  /// the one kept in the credentials under this key, as an operator may give it.
  static std::string ticket();
  static constexpr std::string_view kTicketKey = "room_ticket";

 private:
  static inline std::optional<Address> chosen_;
};

}  // namespace skyrend
