/*
 * Two independent tests of a callsign, each true when the text must be refused.
 */
#include "game/core/profile/callsign_characters.h"

#include <algorithm>
#include <string_view>

#include "engine/core.h"

namespace skyrend {

bool CallsignCharacters::CheckForIllegalCharacter(const std::string& text) {
  return text.find_first_of("`~!^*_=+|\\:;\"',.?/") != std::string::npos;
}

bool CallsignCharacters::CheckForRepeatedSpecialCharacter(const std::string& text) {
  if (contains(text, "  ")) return true;
  // Each character is counted by itself: "(A)" passes, but "(A(" holds two "(" and is refused.
  for (const char special : std::string_view("@$%()[]{}<>")) {
    if (std::count(text.begin(), text.end(), special) > 1) return true;
  }
  return false;
}

}  // namespace skyrend
