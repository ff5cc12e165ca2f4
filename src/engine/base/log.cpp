/*
 * Sends each line to stderr and to one listener, and counts the errors. The threshold holds back
 * only the printing, so a hidden error is still counted and heard.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <set>
#include <string>

namespace skyrend {
namespace {

struct LogState {
  LogState() { logger.set_pattern("%l: %v"); }

  // Recursive, since writeOnce calls write with the lock held, and a listener may itself log a
  // line from within its call.
  std::recursive_mutex mutex;
  spdlog::logger logger{"skyrend", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  LogLevel threshold = LogLevel::Warning;
  Log::Listener listener;
  std::set<std::string, std::less<>> printedOnce;
  int errors = 0;
};

LogState& state() {
  static LogState instance;
  return instance;
}

}  // namespace

void Log::write(LogLevel level, std::string_view line) {
  // Indexed by the value of LogLevel, so the order must match that enum.
  constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  LogState& log = state();
  const std::scoped_lock lock(log.mutex);
  if (level == LogLevel::Error) ++log.errors;
  if (level >= log.threshold) log.logger.log(kLevels[static_cast<int>(level)], line);
  if (log.listener) log.listener(level, line);
}

void Log::writeOnce(LogLevel level, std::string_view line) {
  LogState& log = state();
  const std::scoped_lock lock(log.mutex);
  // The first time, write does the counting and the telling; repeats do both below, without
  // printing.
  if (log.printedOnce.insert(std::string(line)).second) return write(level, line);
  if (level == LogLevel::Error) ++log.errors;
  if (log.listener) log.listener(level, line);
}

void Log::setThreshold(LogLevel level) { state().threshold = level; }

Log::Listener Log::setListener(Listener listener) {
  return std::exchange(state().listener, std::move(listener));
}

int Log::errorCount() { return state().errors; }

}  // namespace skyrend
