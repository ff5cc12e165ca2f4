#include "server/services/form_fields.h"

#include <charconv>

#include "server/services/refusal.h"

namespace skyrend {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::string> percentDecode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      decoded += ' ';
    } else if (text[i] == '%') {
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = hexDigit(text[i + 1]);
      const int low = hexDigit(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      decoded += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

FormFields FormFields::parse(std::string_view encoded) {
  FormFields form;
  while (!encoded.empty()) {
    const std::size_t end = std::min(encoded.find('&'), encoded.size());
    const std::string_view pair = encoded.substr(0, end);
    encoded.remove_prefix(std::min(end + 1, encoded.size()));
    if (pair.empty()) continue;  // "?&id=" as the device restore sends it
    const std::size_t equals = pair.find('=');
    const auto key = percentDecode(pair.substr(0, equals));
    const auto value = percentDecode(equals == std::string_view::npos ? std::string_view()
                                                                      : pair.substr(equals + 1));
    if (!key || !value) throw invalidParams("The request is malformed.");
    if (!form.fields_.emplace(*key, *value).second) {
      throw invalidParams("A field is given twice.");
    }
  }
  return form;
}

std::string FormFields::text(const std::string& key) const {
  const auto found = fields_.find(key);
  return found == fields_.end() ? std::string() : found->second;
}

std::string FormFields::required(const std::string& key) const {
  const auto found = fields_.find(key);
  if (found == fields_.end()) throw invalidParams("The field " + key + " is missing.");
  return found->second;
}

int FormFields::integer(const std::string& key) const {
  const std::string value = text(key);
  if (value.empty()) return 0;
  int number = 0;
  const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (failure != std::errc() || end != value.data() + value.size()) {
    throw invalidParams("The field " + key + " is not a whole number.");
  }
  return number;
}

}  // namespace skyrend
