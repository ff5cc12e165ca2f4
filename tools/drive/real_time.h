#pragma once

#include <string>

namespace skyrend {

class Driver;

/// Plays at the pace of the wall clock, for battles against a running server: every frame that
/// the driver runs waits until it is due, and the calendar is the machine's.
///
/// Between commands the game goes on: a script given on standard input may come a line at a
/// time, from a person or from a program that drives several games at once.
class RealTime {
 public:
  /// From now on, for the rest of the process.
  static void begin();
  static bool on();
  /// Runs the commands of that file, or of standard input for an empty path, until the end of
  /// the input or until the game quits. A failed command throws, naming its line.
  static void play(Driver& driver, const std::string& scriptPath);
};

}  // namespace skyrend
