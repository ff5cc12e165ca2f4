#pragma once

// The text form in which saved data travels: "{a=5, b=0}" for a table, and the integer, float and
// text tables joined by "~" for a restore. Nothing in it is escaped.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/store/store_mirror.h"

namespace skyrend {

/// An entry that holds a separator would corrupt the whole text; it is logged and left out.
std::string tableText(const MirrorTable<int>& table);
std::string tableText(const MirrorTable<float>& table);
std::string tableText(const MirrorTable<std::string>& table);

/// Saved data as a web service returns it, in the reply's order.
struct RestoreReply {
  template <class T>
  using Entries = std::vector<std::pair<std::string, T>>;

  Entries<int> integers;
  Entries<float> floats;
  Entries<std::string> texts;

  /// Empty if anything in it is malformed; an empty table counts as that.
  static std::optional<RestoreReply> parse(std::string_view reply);
};

}  // namespace skyrend
