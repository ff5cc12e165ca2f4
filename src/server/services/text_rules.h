#pragma once

#include <string_view>

namespace skyrend {

/// What text may enter the services where it later travels inside the settings store's copies or
/// the leaderboard's records, whose text forms have no escaping.
class TextRules {
 public:
  /// No separator of either text form, no control character.
  static bool cleanName(std::string_view text);
  /// A callsign may hold braces, which the game's own rules allow once.
  static bool cleanCallsign(std::string_view text);
  static bool plausibleEmail(std::string_view text);
};

}  // namespace skyrend
