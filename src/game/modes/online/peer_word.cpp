/*
 * Decides whether a remote call may be acted on. Each check returns true for an acceptable call or
 * value, and otherwise reports through ignoreCall and returns false, so callers can chain the
 * checks and simply return.
 */
#include "game/modes/online/peer_word.h"

#include <set>

namespace skyrend {

void ignoreCall(std::string_view call, std::string_view why) {
  static std::set<std::string, std::less<>> logged;
  // The reason is part of the key, so one call refused on two grounds is logged twice.
  const std::string key = fmt::format("{} {}", call, why);
  if (!logged.insert(key).second) return;
  logWarning("{} ignored: {}", call, why);
}

bool fromMaster(std::string_view call) {
  if (!Realtime::inRoom() || sentByMaster()) return true;
  ignoreCall(call, "not sent by the master client");
  return false;
}

bool finiteFromPeer(std::string_view call, float value) {
  if (std::isfinite(value)) return true;
  ignoreCall(call, "not a finite number");
  return false;
}

bool indexFromPeer(std::string_view call, int index, std::size_t size) {
  if (index >= 0 && std::cmp_less(index, size)) return true;
  ignoreCall(call, "index out of range");
  return false;
}

}  // namespace skyrend
