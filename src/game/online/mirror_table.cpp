/*
 * Turns tables of saved values into text and a restore reply back into entries. Since the format
 * has no escapes, the writer drops entries that the reader would split or strip wrongly, while the
 * reader rejects the whole reply at the first bad entry. Both directions share one template for
 * all value types and differ only in the function passed for a single value.
 */
#include "game/online/mirror_table.h"

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace skyrend {
namespace {

/// Braces do harm only at a table's ends, where the parse strips them.
bool survivesTheTextForm(const std::string& key, const std::string& value) {
  // A key such as "{a" would lose its brace as the first entry, and a value such as "b}" as the
  // last; inside a key or value braces survive.
  return (key + value).find_first_of(",=~") == std::string::npos && !key.starts_with('{') &&
         !key.starts_with('}') && !value.ends_with('{') && !value.ends_with('}');
}

template <class T, class Write>
std::string writeTable(const MirrorTable<T>& table, Write write) {
  std::vector<std::string> entries;
  for (const auto& [key, value] : table) {
    const std::string text = write(value);
    if (survivesTheTextForm(key, text)) {
      entries.push_back(fmt::format("{}={}", key, text));
    } else {
      logWarning("\"{}\" holds a separator and is left out of the saved data", key);
    }
  }
  // Doubled braces print as literal ones, and the inner pair is the placeholder.
  return fmt::format("{{{}}}", join(entries, ", "));
}

std::string_view withoutBraces(std::string_view table) {
  const std::size_t first = table.find_first_not_of("{}");
  if (first == std::string_view::npos) return {};
  // For "{a=5}" first is 1 and the last kept index is 3, so 3 characters remain: "a=5".
  return table.substr(first, table.find_last_not_of("{}") - first + 1);
}

template <class T, class Read>
bool readTable(std::string_view table, RestoreReply::Entries<T>& entries, Read read) {
  for (const std::string& entry : split(withoutBraces(table), ',')) {
    const std::vector<std::string> fields = split(entry, '=');
    if (fields.size() < 2) return false;
    // Trimming removes the space that the writer puts after each comma, and also outer spaces that
    // belonged to a text value.
    std::optional<T> value = read(trimmed(fields[1]));
    if (!value) return false;
    // Entries are a list, so a repeated key is kept twice, in the reply's order.
    entries.emplace_back(trimmed(fields[0]), std::move(*value));
  }
  return true;
}

}  // namespace

std::string tableText(const MirrorTable<int>& table) {
  return writeTable(table, [](int value) { return toText(value); });
}

std::string tableText(const MirrorTable<float>& table) {
  return writeTable(table, [](float value) { return toText(value); });
}

std::string tableText(const MirrorTable<std::string>& table) {
  return writeTable(table, [](const std::string& value) { return value; });
}

std::optional<RestoreReply> RestoreReply::parse(std::string_view reply) {
  const std::vector<std::string> tables = split(reply, '~');
  const auto asText = [](std::string_view text) { return std::string(text); };
  RestoreReply parsed;
  // Tables are read in the fixed order integers, floats, texts, and anything after the third is
  // ignored. If one fails, those already read are discarded with it.
  if (tables.size() >= 3 && readTable(tables[0], parsed.integers, parseInt) &&
      readTable(tables[1], parsed.floats, parseFloat) &&
      readTable(tables[2], parsed.texts, asText)) {
    return parsed;
  }
  return std::nullopt;
}

}  // namespace skyrend
