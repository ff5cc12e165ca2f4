#pragma once

#include <string>
#include <string_view>

namespace skyrend {

/// What a figure must stay within.
struct Budget {
  enum class Bound { AtMost, AtLeast };

  std::string_view name;
  double limit;
  std::string_view unit;
  Bound bound = Bound::AtMost;

  /// Prints its line: name, figure, budget, "ok" or "over", and what else is worth knowing.
  void report(double figure, const std::string& remark = {}) const;
};

}  // namespace skyrend
