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

/// A list in the wire encoding that grows an entry at a time, whole after each: for a message whose
/// entries gather over a while, without holding them apart first.
class WireList {
 public:
  WireList() { clear(); }
  void add(int number);
  /// As bytes.
  void add(std::span<const std::uint8_t> bytes);
  /// The other list's entries, after its own.
  void add(const WireList& entries);
  std::size_t entries() const { return entries_; }
  const Bytes& bytes() const { return bytes_; }
  /// Empty again; the room it had stays.
  void clear();
  /// Bytes of an empty list, and what an entry adds.
  static constexpr std::size_t kEmptySize = 1 + 4;
  static constexpr std::size_t kIntSize = 1 + 4;
  static constexpr std::size_t bytesSize(std::size_t count) { return 1 + 4 + count; }

 private:
  Bytes bytes_;
  std::uint32_t entries_ = 0;
};

/// Empty if the bytes are not a whole, well-formed list.
std::optional<Values> decodeFromWire(std::span<const std::uint8_t> bytes,
                                     WirePlayers players = WirePlayers::Resolved);

}  // namespace skyrend
