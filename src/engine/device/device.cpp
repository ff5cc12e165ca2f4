/*
 * Puts three stores behind the interfaces for preferences, credentials and the device's identity,
 * and answers questions about the machine, the calendar and quitting. The stores and flags are
 * globals of this file, shared by the static methods. Writes take effect in memory at once; the
 * end of a frame, a suspension or closing the data folder then hands them on to be saved.
 * openDataFolder() must come before anything that is meant to last.
 */
#include "engine/device/device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "engine/core.h"
#include "engine/device/digest.h"
#include "engine/device/key_value_store.h"
#include "engine/device/preferences.h"
#include "engine/scene/system.h"

namespace skyrend {
namespace {

KeyValueStore preferences;
KeyValueStore credentials;
// Apart from the other two, so that clearing those leaves the device's id as it was.
KeyValueStore identity;
// While set, this is the calendar time at which Clock::unscaled() would have been zero.
std::optional<double> virtualEpoch;
void (*urlOpener)(const std::string&) = nullptr;
bool quitting = false;

template <class T>
const T* findIn(const KeyValueStore& store, std::string_view key) {
  // A missing key gives a null pointer, which std::get_if accepts and returns as null. An entry of
  // another type gives null as well, so a number stored by setInt() is not found by getFloat(),
  // which then returns its fallback.
  return std::get_if<T>(store.find(key));
}

template <class T>
T preferenceOr(std::string_view key, T fallback) {
  const T* value = findIn<T>(preferences, key);
  return value ? *value : fallback;
}

void endBatches() {
  for (KeyValueStore* store : {&preferences, &credentials, &identity}) store->endBatch();
}

/// What one frame stores is saved together: a price is never paid without what it bought.
class SaveSystem final : public System {
 public:
  static constexpr int kOrder = 1000;

 private:
  void onFrameEnd() override { endBatches(); }
};

utsname systemNames() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

int Preferences::getInt(std::string_view key, int fallback) { return preferenceOr(key, fallback); }

float Preferences::getFloat(std::string_view key, float fallback) {
  return preferenceOr(key, fallback);
}

float Preferences::getFloatWithin(std::string_view key, float least, float most, float fallback) {
  const float stored = getFloat(key, fallback);
  // A stored NaN fails both comparisons and so yields the fallback too. The fallback itself is not
  // held to the range.
  return stored >= least && stored <= most ? stored : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) {
  return preferenceOr(key, std::string(fallback));
}

void Preferences::setInt(std::string_view key, int value) { preferences.set(key, value); }
void Preferences::setFloat(std::string_view key, float value) { preferences.set(key, value); }

void Preferences::setString(std::string_view key, std::string_view value) {
  preferences.set(key, std::string(value));
}

bool Preferences::has(std::string_view key) { return preferences.find(key) != nullptr; }
void Preferences::remove(std::string_view key) { preferences.remove(key); }
void Preferences::clear() { preferences.clear(); }

std::optional<std::string> Credentials::get(std::string_view key) {
  const auto* secret = findIn<std::string>(credentials, key);
  return secret ? std::optional(*secret) : std::nullopt;
}

void Credentials::set(std::string_view key, std::string_view secret) {
  credentials.set(key, std::string(secret));
}

void Credentials::remove(std::string_view key) { credentials.remove(key); }
void Credentials::clear() { credentials.clear(); }

void Device::openDataFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // An existing folder is no error to create_directories, even if it is read-only, hence the
  // separate question whether it can be written to.
  if (error || access(folder.c_str(), W_OK) != 0) {
    throw std::runtime_error("cannot write to the data folder " + folder);
  }
  // Opening empties a store first, so what was set while it lived in memory is gone afterwards.
  preferences.open(folder + "/preferences.db");
  credentials.open(folder + "/credentials.db");
  identity.open(folder + "/device.db");
  theSystem<SaveSystem>();
}

void Device::closeDataFolder() {
  for (KeyValueStore* store : {&preferences, &credentials, &identity}) store->close();
}

// An empty XDG_DATA_HOME counts as unset. Without HOME the folder lies below the working
// directory.
std::string Device::defaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return std::string(data) + "/skyrend";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/skyrend";
}

// Made at the first call, as 32 hexadecimal digits from 16 random bytes. set() changes the table
// in memory at once, so the second look-up finds the new id even before it is saved.
std::string Device::id() {
  if (!findIn<std::string>(identity, "id")) identity.set("id", randomHex(16));
  return *findIn<std::string>(identity, "id");
}

std::string Device::model() { return std::string("PC ") + systemNames().machine; }

int Device::memoryMegabytes() {
  // The product is taken before the shift, which divides by 1048576: 4194304 pages of 4096 bytes
  // give 16384.
  return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

double Device::calendarTime() {
  if (virtualEpoch) return *virtualEpoch + Clock::unscaled();
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Device::useVirtualCalendar(std::int64_t unixTime) {
  // Taking off the clock's present reading makes the calendar start at exactly unixTime. Given
  // 1000 when the clock shows 5, it keeps 995, and at clock time 8 calendarTime() returns 1003.
  virtualEpoch = static_cast<double>(unixTime) - Clock::unscaled();
}

void Device::openUrl(const std::string& url) {
  const bool known =
      url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
  if (known && urlOpener) urlOpener(url);
}

void Device::setUrlOpener(void (*open)(const std::string&)) { urlOpener = open; }
void Device::quit() { quitting = true; }
bool Device::quitRequested() { return quitting; }
void Device::stayOpen() { quitting = false; }

void Device::announceSuspended(bool suspended) {
  for (Object* object : Scene::objects()) {
    object->notify<AppListener>([&](AppListener& listener) { listener.onSuspended(suspended); });
  }
  endBatches();  // there may be no further frame
}

void Device::announceQuit() {
  for (Object* object : Scene::objects()) {
    object->notify<AppListener>([](AppListener& listener) { listener.onQuit(); });
  }
}

}  // namespace skyrend
