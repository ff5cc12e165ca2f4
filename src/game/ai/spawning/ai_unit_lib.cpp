/*
 * Looks up unit data in the content table and converts between AIUnit numbers and their text
 * codes. The code list starts with the enumerators and goes on with table rows that match none of
 * them, so a row can add a unit without a new enumerator.
 */
#include "game/ai/spawning/ai_unit_lib.h"

namespace skyrend {
namespace {

// The values are positions in a row, so their order must be that of the row's entries.
enum class Column { Path, Type, Country };

const Node& rows() { return ContentFiles::read("ai_units"); }

std::string lookUp(std::string_view code, Column column) {
  const Node& row = rows()[code];
  return row ? row.entries().at(static_cast<std::size_t>(column)).text() : "";
}

/// By number: the enumerators, and then the rows that are none of them.
std::vector<std::string> listCodes() {
  constexpr auto kSignatures =
      detail::signaturesOf<AIUnit>(std::make_integer_sequence<int, kAIUnitCount>());
  std::vector<std::string> codes;
  // Enumerators go first, so each one's index equals its numeric value.
  for (const auto signature : kSignatures) codes.emplace_back(detail::enumeratorIn(signature));
  for (const Node& row : rows().entries()) {
    // A row named after an enumerator already has its number and must not get a second.
    if (std::ranges::count(codes, row.key()) == 0) codes.emplace_back(row.key());
  }
  return codes;
}

const std::vector<std::string>& codes() {
  // Built once, on first use; the string views returned by enumName point into this list.
  static const std::vector<std::string> kCodes = listCodes();
  return kCodes;
}

}  // namespace

template <>
std::string_view enumName(AIUnit value) {
  const auto index = static_cast<std::size_t>(value);
  // A number past the end gives an empty name.
  return index < codes().size() ? codes()[index] : std::string_view();
}

template <>
std::optional<AIUnit> enumNamed<AIUnit>(std::string_view name) {
  for (int i = 0; i < std::ssize(codes()); ++i) {
    if (enumName(static_cast<AIUnit>(i)) == name) return static_cast<AIUnit>(i);
  }
  return std::nullopt;
}

std::string AIUnitLib::GetPrefabPath(std::string_view code) { return lookUp(code, Column::Path); }

std::string AIUnitLib::GetUnitType(std::string_view code) { return lookUp(code, Column::Type); }

std::string AIUnitLib::GetUnitCountry(std::string_view code) {
  return lookUp(code, Column::Country);
}

bool AIUnitLib::isAvailable(AIUnit unit) {
  return static_cast<bool>(Template::find(GetPrefabPath(enumName(unit))));
}

std::vector<AIUnit> AIUnitLib::available() {
  std::vector<AIUnit> units;
  for (const Node& row : rows().entries()) {
    const std::optional<AIUnit> unit = enumNamed<AIUnit>(row.key());
    // Rows whose template cannot be found are left out.
    if (unit && isAvailable(*unit)) units.push_back(*unit);
  }
  return units;
}

}  // namespace skyrend
