#pragma once

#include "engine/core.h"

namespace skyrend {

/// Flags, numbers, texts, vectors, rotations, players or none, bytes, and lists of these. Throws
/// for any other value.
Bytes encodeForWire(const Values& values);

/// Empty if the bytes are not a whole, well-formed list. An unknown player reads as none.
std::optional<Values> decodeFromWire(std::span<const std::uint8_t> bytes);

}  // namespace skyrend
