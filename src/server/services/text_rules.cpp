/*
 * Tests text byte by byte for characters that would break the unescaped text forms, and e-mail
 * addresses for their rough shape on top of that.
 */
#include "server/services/text_rules.h"

#include <algorithm>

namespace skyrend {
namespace {

constexpr std::size_t kLongestEmail = 254;

bool holdsAny(std::string_view text, std::string_view forbidden) {
  return std::any_of(text.begin(), text.end(), [&](char c) {
    // The cast keeps UTF-8 bytes, negative where char is signed, from counting as control
    // characters.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f ||
           forbidden.find(c) != std::string_view::npos;
  });
}

}  // namespace

bool TextRules::cleanName(std::string_view text) { return !holdsAny(text, ",=~{}|"); }

bool TextRules::cleanCallsign(std::string_view text) { return !holdsAny(text, ",=~|"); }

bool TextRules::plausibleEmail(std::string_view text) {
  // "a@b" passes; "@b", "a@" and "a@b@c" fail.
  const std::size_t at = text.find('@');
  return !text.empty() && text.size() <= kLongestEmail && at != std::string_view::npos && at > 0 &&
         at + 1 < text.size() && text.find('@', at + 1) == std::string_view::npos &&
         text.find(' ') == std::string_view::npos && cleanName(text);
}

}  // namespace skyrend
