/*
 * Turns numbers into text and back, and handles UTF-8 and plain strings for the rest of the
 * engine. Number parsing goes through one template built on trimmed, and changes of case through
 * one helper that touches ASCII letters alone, leaving the bytes of other characters as they are.
 */
#include "engine/base/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace skyrend {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view text) {
  text = trimmed(text);
  // from_chars takes a minus sign but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Stopping early counts as failure, so "12px" gives nothing rather than 12; so does a number out
  // of range.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool startsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string shiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& c : result) {
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return result;
}

}  // namespace

// The test for zero also catches negative zero, which would print as "-0".
std::string toText(float number) { return number == 0 ? "0" : fmt::format("{:.7G}", number); }
std::string toText(double number) { return number == 0 ? "0" : fmt::format("{:.15G}", number); }
std::string toText(int number) { return std::to_string(number); }

std::string toText(float number, int decimals) {
  std::string text = fmt::format("{:.{}f}", number, decimals);
  // Rounding can leave a sign on nothing: -0.04 with one decimal gives "-0.0", which becomes
  // "0.0".
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::optional<int> parseInt(std::string_view text) { return parse<int>(text); }
std::optional<float> parseFloat(std::string_view text) { return parse<float>(text); }
std::optional<double> parseDouble(std::string_view text) { return parse<double>(text); }

int characterCount(std::string_view utf8) {
  return static_cast<int>(std::ranges::count_if(utf8, startsCharacter));
}

std::string firstCharacters(std::string_view utf8, int count) {
  // Only a byte that starts a character uses up the count, so a character is not cut in two: of
  // "éa", one character is the two bytes of "é".
  std::size_t end = 0;
  while (end < utf8.size() && (!startsCharacter(utf8[end]) || count-- > 0)) ++end;
  return std::string(utf8.substr(0, end));
}

bool contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

bool containsIgnoringCase(std::string_view text, std::string_view piece) {
  const auto same = [](char a, char b) { return lowered(a) == lowered(b); };
  // Searching for an empty piece yields an empty range, which would look like no match.
  return piece.empty() || !std::ranges::search(text, piece, same).empty();
}

std::string toLower(std::string_view text) { return shiftLetters(text, 'A', 'a'); }
std::string toUpper(std::string_view text) { return shiftLetters(text, 'a', 'A'); }

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string result(text);
  // An empty `from` would be found at every place and the loop would not end.
  if (from.empty()) return result;
  // Going on behind the inserted text keeps it from being replaced again, so "a" to "aa" comes to
  // an end.
  for (auto at = result.find(from); at != std::string::npos;
       at = result.find(from, at + to.size())) {
    result.replace(at, from.size(), to);
  }
  return result;
}

std::vector<std::string> split(std::string_view text, char separator) {
  // Starts with one piece, so an empty text gives one empty piece, and "a,,b" gives "a", "" and
  // "b".
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
  std::string result;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) result += separator;
    result += pieces[i];
  }
  return result;
}

}  // namespace skyrend
