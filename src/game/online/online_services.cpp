/*
 * Works out where the game's services answer and connects the backend client there once. A host
 * from the command line must be set before connectOnce, since the client is not rebuilt
 * afterwards.
 */
#include "game/online/online_services.h"

#include <cstdlib>

#include "engine/core.h"
#include "services/backend/backend.h"
#include "services/http/http.h"

namespace skyrend {
namespace {

std::string setting(std::string_view name) {
  const Node& value = ContentFiles::read("settings")["services"][name];
  return value ? value.text() : std::string();
}

}  // namespace

STATICS(OnlineServices, connected);

std::string OnlineServices::address() {
  // A variable that is set but empty still wins, and connectOnce then makes no client.
  if (const char* given = std::getenv("SKYREND_SERVICES")) return given;
  if (!host_.empty()) {
    // A colon is taken as the mark of an IPv6 address, which a URL needs in brackets to keep its
    // colons apart from the port's.
    const bool bare = host_.find(':') == std::string::npos;
    return bare ? fmt::format("http://{}:{}", host_, kDefaultPort)
                : fmt::format("http://[{}]:{}", host_, kDefaultPort);
  }
  return setting("address");
}

std::string OnlineServices::supportEmail() { return setting("supportEmail"); }

void OnlineServices::useHost(const std::string& host) { host_ = host; }

void OnlineServices::connectOnce() {
  // The flag is set before the address is known, so an empty address is not tried again.
  if (std::exchange(connected, true)) return;
  const std::string where = address();
  if (where.empty()) return;
  Http::settings().caFile = setting("certificates");
  Backend::setClient(Backend::connectTo(where));
  logInfo("The game's services are at {}", Http::withoutQuery(where));
}

}  // namespace skyrend
