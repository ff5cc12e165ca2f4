/*
 * Keeps each value in two places: under a hashed key in the local preferences, and under its plain
 * key in the StoreMirror table for its type. Setters and getters both pass their value through the
 * record helper, which notes it in the table and hands it on to the preferences or the caller.
 */
#include "game/core/store/corva_cloud.h"

#include "engine/device/preferences.h"
#include "game/core/store/global_security.h"
#include "game/core/store/store_mirror.h"

namespace skyrend {
namespace {

using Mirror = StoreMirror;

std::string storedKey(std::string_view key) { return GlobalSecurity::StringEnc(key); }

template <class T>
T record(MirrorTable<T>& table, std::string_view key, T value) {
  // The latest value replaces an earlier one. A read of a missing key records its default as well:
  // GetInt with a default of 5 leaves 5 in the table, although HasKey still answers false.
  table.insert_or_assign(std::string(key), value);
  return value;
}

}  // namespace

void CorvaCloud::SetInt(std::string_view key, int value) {
  Preferences::setInt(storedKey(key), record(Mirror::dataTable_Int, key, value));
}

void CorvaCloud::SetFloat(std::string_view key, float value) {
  Preferences::setFloat(storedKey(key), record(Mirror::dataTable_Float, key, value));
}

void CorvaCloud::SetString(std::string_view key, std::string_view value) {
  Preferences::setString(storedKey(key), record(Mirror::dataTable_String, key, std::string(value)));
}

int CorvaCloud::GetInt(std::string_view key, int defaultValue) {
  return record(Mirror::dataTable_Int, key, Preferences::getInt(storedKey(key), defaultValue));
}

float CorvaCloud::GetFloat(std::string_view key) {
  return record(Mirror::dataTable_Float, key, Preferences::getFloat(storedKey(key)));
}

std::string CorvaCloud::GetString(std::string_view key) {
  return record(Mirror::dataTable_String, key, Preferences::getString(storedKey(key)));
}

bool CorvaCloud::HasKey(std::string_view key) { return Preferences::has(storedKey(key)); }

void CorvaCloud::DeleteKey(std::string_view key) { Preferences::remove(storedKey(key)); }

void CorvaCloud::DeleteAll() {
  Preferences::clear();
  Credentials::clear();
  PlatformSnapshot::DeleteSnapshot();
}

}  // namespace skyrend
