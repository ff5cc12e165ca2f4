#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace skyrend {

/// At most 7 significant digits and no trailing zeros, whatever the locale.
std::string toText(float number);
/// With exactly that many decimals; never "-0".
std::string toText(float number, int decimals);
std::string toText(double number);
std::string toText(int number);

/// The whole text, but for surrounding blanks, must be the number.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

/// Counts characters, not bytes.
int characterCount(std::string_view utf8);
std::string firstCharacters(std::string_view utf8, int count);

bool contains(std::string_view text, std::string_view piece);
/// The same, with the letters A to Z as their small forms, and nothing copied.
bool containsIgnoringCase(std::string_view text, std::string_view piece);
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
std::string_view trimmed(std::string_view text);
std::string replaced(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces: n separators give n + 1 pieces.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(std::span<const std::string> pieces, std::string_view separator);

}  // namespace skyrend
