#pragma once

#include <string>

namespace skyrend {

/// The characters that a callsign may not hold, which the register panel and the battle's launch
/// both refuse.
struct CallsignCharacters {
  static bool CheckForIllegalCharacter(const std::string& text);
  static bool CheckForRepeatedSpecialCharacter(const std::string& text);
};

}  // namespace skyrend
