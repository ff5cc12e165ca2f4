#pragma once

#include <string>
#include <string_view>

namespace skyrend {

/// The settings store: the player's progress and profile, kept among the local preferences under
/// hashed keys. Every read and write is also recorded in the mirror tables, which is what travels
/// to the player's account. A missing key reads as zero or empty.
class CorvaCloud {
 public:
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key);
  static std::string GetString(std::string_view key);

  // These leave the mirror tables as they are.
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  /// Wipes the plain preferences and the saved passwords too, but not the device id.
  static void DeleteAll();
};

}  // namespace skyrend
