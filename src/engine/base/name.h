/*
 * Pairs a 64-bit hash, which decides equality, with a pointer to the text, which serves for
 * reading it back. Literals are hashed in place and point at themselves, while computed texts go
 * through intern for storage that outlasts the caller's string.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace skyrend {

/// An interned word: a message, a tag, a field. Copies and compares as an integer.
class Name {
 public:
  constexpr Name() = default;

  // `N - 1` leaves out the closing zero, so that a literal and the same text computed get the same
  // hash.
  template <std::size_t N>
  constexpr Name(const char (&literal)[N]) : hash_(hashOf({literal, N - 1})), text_(literal) {}

  /// For computed names. Main thread only.
  template <std::convertible_to<std::string_view> Text>
  requires(!std::is_array_v<Text>) Name(const Text& text) : Name(intern(text)) {}

  constexpr std::uint64_t hash() const { return hash_; }
  constexpr std::string_view view() const { return text_; }
  std::string str() const { return text_; }
  constexpr bool empty() const { return *text_ == '\0'; }

  friend constexpr bool operator==(Name a, Name b) { return a.hash_ == b.hash_; }

 private:
  static constexpr std::uint64_t hashOf(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    return hash;
  }
  static Name intern(std::string_view text);

  // A default Name thus equals one made from an empty text.
  std::uint64_t hash_ = hashOf("");
  const char* text_ = "";
};

}  // namespace skyrend

template <>
struct std::hash<skyrend::Name> {
  std::size_t operator()(skyrend::Name name) const { return name.hash(); }
};
