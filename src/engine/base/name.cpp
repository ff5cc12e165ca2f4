/*
 * Keeps computed texts in a map that erases nothing and whose nodes stay put as it grows, so a
 * Name's pointer remains valid.
 */
#include "engine/base/name.h"

#include <unordered_map>

namespace skyrend {

Name Name::intern(std::string_view text) {
  static std::unordered_map<std::uint64_t, std::string> texts;
  Name name;
  name.hash_ = hashOf(text);
  name.text_ = texts.try_emplace(name.hash_, text).first->second.c_str();
  return name;
}

}  // namespace skyrend
