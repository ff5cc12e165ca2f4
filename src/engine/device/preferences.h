#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skyrend {

/// The typed preference store. Reading a key as another type gives the fallback. Writes reach the
/// disk within a second, those of one frame together, and never make a frame wait.
class Preferences {
 public:
  static int getInt(std::string_view key, int fallback = 0);
  static float getFloat(std::string_view key, float fallback = 0);
  /// The fallback also stands in for a stored number outside that range, which only damage
  /// explains.
  static float getFloatWithin(std::string_view key, float least, float most, float fallback);
  static std::string getString(std::string_view key, std::string_view fallback = {});
  static void setInt(std::string_view key, int value);
  static void setFloat(std::string_view key, float value);
  static void setString(std::string_view key, std::string_view value);
  static bool has(std::string_view key);
  static void remove(std::string_view key);
  static void clear();
};

/// Passwords and tokens, in a file that only its owner can read. Never log one.
class Credentials {
 public:
  static std::optional<std::string> get(std::string_view key);
  static void set(std::string_view key, std::string_view secret);
  static void remove(std::string_view key);
  static void clear();
};

}  // namespace skyrend
