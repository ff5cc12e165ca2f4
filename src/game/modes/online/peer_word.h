#pragma once

// What the online game modes ask of a call before they act on it.

#include "game/ai/spawning/peer_checks.h"

namespace skyrend {

/// Logs, once for each kind of call in a run, that a peer's call was left unanswered.
void ignoreCall(std::string_view call, std::string_view why);

/// Inside a remote call that only the master may make: true when it did, and otherwise the call is
/// logged and ignored.
bool fromMaster(std::string_view call);

/// A number that a peer sent, and that must be finite to mean anything.
bool finiteFromPeer(std::string_view call, float value);

/// An index that a peer sent into a list of `size` entries.
bool indexFromPeer(std::string_view call, int index, std::size_t size);

}  // namespace skyrend
