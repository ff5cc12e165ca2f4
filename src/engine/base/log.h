#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace skyrend {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  static void write(LogLevel level, std::string_view line);
  /// As write, but the line is printed only the first time; the listener hears it every time.
  static void writeOnce(LogLevel level, std::string_view line);
  /// Lines below this level are not printed. The listener still hears them.
  static void setThreshold(LogLevel level);
  /// Returns the listener that it replaces.
  static Listener setListener(Listener listener);
  static int errorCount();
};

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log::write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// For trouble from outside that the game copes with: a damaged save, a peer's bad call.
template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log::write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// For trouble that stays for the whole run, such as a service that is not there, met each time
/// a menu opens: the terminal is told once.
template <class... Args>
void logWarningOnce(fmt::format_string<Args...> format, Args&&... args) {
  Log::writeOnce(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// For mistakes in code or content. Any error fails a test or a journey.
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
  Log::write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace skyrend
