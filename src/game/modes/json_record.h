#pragma once

// Keeps a struct with RECORD(...) as JSON text in the preferences. Its members may be numbers,
// enumerations, other such structs and vectors of them. A heavy header: for source files only.

#include <nlohmann/json.hpp>

#include "engine/core.h"
#include "engine/device/preferences.h"

namespace skyrend {
namespace detail {

using Json = nlohmann::ordered_json;

template <class T>
Json toJson(T value) {
  Json json;
  if constexpr (Record<T>) {
    value.visitMembers([&](const char* name, auto& member) { json[name] = toJson(member); });
  } else if constexpr (kIs<T, std::vector>) {
    json = Json::array();
    for (const auto& entry : value) json.push_back(toJson(entry));
  } else {
    json = value;
  }
  return json;
}

/// False if a member is missing or of another kind.
template <class T>
bool fromJson(const Json& json, T& value) {
  if constexpr (Record<T>) {
    bool whole = json.is_object();
    value.visitMembers([&](const char* name, auto& member) {
      whole = whole && json.contains(name) && fromJson(json[name], member);
    });
    return whole;
  } else if constexpr (kIs<T, std::vector>) {
    return json.is_array() && std::ranges::all_of(json, [&](const Json& entry) {
             return fromJson(entry, value.emplace_back());
           });
  } else {
    if (!(std::floating_point<T> ? json.is_number() : json.is_number_integer())) return false;
    value = json.get<T>();
    return true;
  }
}

}  // namespace detail

template <class T>
void storeJsonRecord(const std::string& key, const T& record) {
  Preferences::setString(key, detail::toJson(record).dump());
}

/// Empty if nothing is stored there, or not such a record.
template <class T>
std::optional<T> readJsonRecord(const std::string& key) {
  T record;
  const auto json = detail::Json::parse(Preferences::getString(key), nullptr, false);
  if (detail::fromJson(json, record)) return record;
  if (Preferences::has(key)) logWarning("the saved \"{}\" is damaged", key);
  return std::nullopt;
}

}  // namespace skyrend
