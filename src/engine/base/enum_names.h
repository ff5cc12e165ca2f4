#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace skyrend {
namespace detail {

constexpr int kNamedEnumerators = 32;

/// The compiler spells the value in this function's signature: "... = ns::Mode::Idle]".
template <auto Enumerator>
constexpr auto enumeratorSignature() {
  return __PRETTY_FUNCTION__;
}

constexpr std::string_view enumeratorIn(std::string_view signature) {
  signature.remove_suffix(1);
  const std::string_view last = signature.substr(signature.find_last_of(":) ") + 1);
  return last[0] >= '0' && last[0] <= '9' ? std::string_view() : last;
}

template <class Enum, int... I>
constexpr std::array<const char*, sizeof...(I)> signaturesOf(std::integer_sequence<int, I...>) {
  return {enumeratorSignature<static_cast<Enum>(I)>()...};
}

}  // namespace detail

/// The enumerator as spelt in its `enum class`, for the values 0 to 31; empty for others.
template <class Enum>
std::string_view enumName(Enum value) {
  static constexpr auto kSignatures =
      detail::signaturesOf<Enum>(std::make_integer_sequence<int, detail::kNamedEnumerators>());
  const auto index = static_cast<std::size_t>(value);
  return index < kSignatures.size() ? detail::enumeratorIn(kSignatures[index]) : std::string_view();
}

template <class Enum>
std::optional<Enum> enumNamed(std::string_view name) {
  for (int i = 0; i < detail::kNamedEnumerators && !name.empty(); ++i) {
    if (enumName(static_cast<Enum>(i)) == name) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

}  // namespace skyrend
