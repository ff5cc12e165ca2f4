#pragma once

#include "engine/core.h"

namespace skyrend {

/// Flags, numbers, texts, vectors, rotations, players or none, bytes, and lists of these. Throws
/// for any other value.
Bytes encodeForWire(const Values& values);

enum class WirePlayers {
  Resolved,  ///< a player reads as the one of this room, and an unknown one as none
  Numbers,   ///< a player reads as its actor number: for the server, which has no players
};

/// Empty if the bytes are not a whole, well-formed list.
std::optional<Values> decodeFromWire(std::span<const std::uint8_t> bytes,
                                     WirePlayers players = WirePlayers::Resolved);

}  // namespace skyrend
