#pragma once

#include "engine/core.h"

namespace skyrend {

/// Notes the messages of combat that reach its object, each as "Name" or "Name argument".
class Eavesdropper final : public Component {
 public:
  /// On a new root that is tagged as the flight environment.
  static Eavesdropper& onEnvironment();

  std::vector<std::string> heard;

  int count(std::string_view line) const {
    return static_cast<int>(std::ranges::count(heard, line));
  }
  /// All that it has heard since the last call.
  std::vector<std::string> take() { return std::exchange(heard, {}); }
};

}  // namespace skyrend
