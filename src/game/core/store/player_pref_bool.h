#pragma once

#include <string_view>

#include "engine/device/preferences.h"

namespace skyrend {

/// Flags among the plain local preferences. Only a stored 1 is true.
class PlayerPrefBool {
 public:
  static void SetBool(std::string_view name, bool value) { Preferences::setInt(name, value); }
  static bool GetBool(std::string_view name, bool defaultValue = false) {
    return Preferences::getInt(name, defaultValue) == 1;
  }
};

}  // namespace skyrend
