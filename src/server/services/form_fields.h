#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace skyrend {

/// The fields of a query or of a URL-encoded form, decoded.
class FormFields {
 public:
  /// Refuses (with a `Refusal`) a malformed escape or a key given twice: one value cannot add or
  /// change another key.
  static FormFields parse(std::string_view encoded);

  bool has(const std::string& key) const { return fields_.count(key) > 0; }
  /// The value, or the empty text when the key is missing.
  std::string text(const std::string& key) const;
  /// Refuses a missing key.
  std::string required(const std::string& key) const;
  /// A decimal 32-bit integer; refuses anything else. A missing key is 0.
  int integer(const std::string& key) const;

 private:
  std::map<std::string, std::string> fields_;
};

/// Percent-decoding, with "+" as a blank; empty when the text is malformed.
std::optional<std::string> percentDecode(std::string_view text);

}  // namespace skyrend
