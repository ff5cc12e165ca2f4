#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace skyrend {

/// For components that want to know when the program is suspended, or about to end.
class AppListener {
 public:
  /// Sent to the background, or back from it. Losing the window's focus is neither.
  virtual void onSuspended(bool /*suspended*/) {}
  virtual void onQuit() {}

 protected:
  ~AppListener() = default;
};

/// The machine and the program.
class Device {
 public:
  /// Opens the stores there; until then they live in memory. Throws if it cannot be written.
  static void openDataFolder(const std::string& folder);
  /// Writes what is unwritten, and returns the stores to memory, empty.
  static void closeDataFolder();
  /// $XDG_DATA_HOME/skyrend, or ~/.local/share/skyrend.
  static std::string defaultDataFolder();

  /// Random; it survives wiping the preferences and the credentials.
  static std::string id();
  static std::string model();
  static int memoryMegabytes();

  /// Seconds since 1970 (UTC).
  static double calendarTime();
  static std::int64_t unixTime() { return static_cast<std::int64_t>(calendarTime()); }
  /// From now on the calendar runs with the frames, from this moment: for repeatable runs.
  static void useVirtualCalendar(std::int64_t unixTime);

  /// Web and mail addresses only; others, and empty ones, are ignored.
  static void openUrl(const std::string& url);
  /// Replaces what `openUrl` does: nothing, unless there is a window.
  static void setUrlOpener(void (*open)(const std::string&));

  /// Ends the program after this frame.
  static void quit();
  static bool quitRequested();
  /// Takes back a quit that has not ended the program yet: for a program that runs many games
  /// one after another, as the tests do.
  static void stayOpen();
  static void announceSuspended(bool suspended);
  static void announceQuit();
};

}  // namespace skyrend
