/*
 * Turns text such as HOST:PORT into an address and decides which room server a region uses. An
 * address chosen for the run wins, then the player's setting for the region, then this machine on
 * the default port. The chosen address is static, so it holds for all callers once set. The ticket
 * that goes with the server is looked up separately.
 */
#include "game/net/session/room_servers.h"

#include "engine/core.h"
#include "engine/device/preferences.h"
#include "services/backend/backend.h"

namespace skyrend {
namespace {

constexpr std::string_view kThisMachine = "localhost";

bool isHostName(std::string_view host) {
  if (host.empty() || host.size() > 253 || host.front() == '-' || host.front() == '.') return false;
  return std::ranges::all_of(host, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
  });
}

bool isIpv6(std::string_view host) {
  return !host.empty() && std::ranges::all_of(host, [](char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
  });
}

}  // namespace

std::optional<RoomServers::Address> RoomServers::parse(std::string_view text,
                                                       std::string* problem) {
  // The caller may pass no `problem`, so the reason is stored only where there is somewhere to put
  // it.
  const auto refuse = [&](std::string reason) -> std::optional<Address> {
    if (problem) *problem = std::move(reason);
    return std::nullopt;
  };
  std::string_view host = text;
  std::string_view port;
  if (text.starts_with('[')) {
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) return refuse("an IPv6 address needs its closing \"]\"");
    host = text.substr(1, close - 1);
    const std::string_view rest = text.substr(close + 1);
    if (!rest.empty() && !rest.starts_with(':')) return refuse("expected \":PORT\" after \"]\"");
    // "[::1]:6000" gives host ::1 and port 6000. "[::1]" leaves the port empty, and the address
    // then keeps kPort.
    port = rest.empty() ? rest : rest.substr(1);
    if (!isIpv6(host)) return refuse(fmt::format("\"{}\" is not an IPv6 address", host));
  } else {
    // The split is at the first colon, which is why IPv6 needs its brackets: a bare "::1" leaves
    // an empty host, and isHostName turns that down.
    const std::size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
      host = text.substr(0, colon);
      port = text.substr(colon + 1);
      if (port.empty()) return refuse("the port is missing after \":\"");
    }
    if (!isHostName(host)) return refuse(fmt::format("\"{}\" is not a host name", host));
  }
  Address address{.host = std::string(host)};
  if (!port.empty()) {
    const std::optional<int> number = parseInt(port);
    if (!number || *number < 1 || *number > 65535) {
      return refuse(fmt::format("\"{}\" is not a port from 1 to 65535", port));
    }
    address.port = *number;
  }
  return address;
}

std::string RoomServers::settingKey(std::string_view region) {
  return fmt::format("room_server_{}", region);
}

RoomServers::Address RoomServers::of(std::string_view region) {
  if (chosen_) return *chosen_;
  const std::string setting = Preferences::getString(settingKey(region), kThisMachine);
  // A setting that does not parse costs a warning, and the caller still gets an address to try.
  if (const auto address = parse(setting)) return *address;
  logWarning("the setting {} is no server: \"{}\"; trying this machine", settingKey(region),
             setting);
  return {.host = std::string(kThisMachine)};
}

std::string RoomServers::ticket() {
  // The result is empty when neither the services nor the credentials hold a ticket.
  std::string ticket = Backend::client().roomTicket();
  if (ticket.empty()) ticket = Credentials::get(kTicketKey).value_or("");
  return ticket;
}

}  // namespace skyrend
