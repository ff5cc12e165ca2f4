#pragma once

#include <string>

namespace skyrend {

/// The player's squadron. Both are empty without one.
class MilitaryUnitManager {
 public:
  static inline std::string myUnitID;
  static inline std::string myUnitTag;
};

}  // namespace skyrend
