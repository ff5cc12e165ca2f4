#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace skyrend {

/// Packs further types into the settings store's integers and texts. An array is the Base64 of its
/// ArrayType and its little-endian components; a single vector, rotation or colour is an array of
/// floats.
///
/// The getters give the default for a missing key. A stored form of the wrong type or layout is
/// logged, and reads as empty.
class PlayerPrefX {
 public:
  enum class ArrayType { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color };
  using Key = std::string_view;

  static void SetBool(Key key, bool value);
  static bool GetBool(Key key, bool defaultValue = false);
  static void SetLong(Key key, std::int64_t value);
  static std::int64_t GetLong(Key key, std::int64_t defaultValue = 0);

  static void SetVector2(Key key, Vec2 value);
  static void SetVector3(Key key, Vec3 value);
  static void SetQuaternion(Key key, Quat value);
  static void SetColor(Key key, Color value);
  static Vec2 GetVector2(Key key, Vec2 defaultValue = {});
  static Vec3 GetVector3(Key key, Vec3 defaultValue = {});
  static Quat GetQuaternion(Key key, Quat defaultValue = {});
  static Color GetColor(Key key, Color defaultValue = colors::kClear);

  static void SetIntArray(Key key, const std::vector<int>& array);
  static void SetFloatArray(Key key, const std::vector<float>& array);
  static void SetVector2Array(Key key, const std::vector<Vec2>& array);
  static void SetVector3Array(Key key, const std::vector<Vec3>& array);
  static void SetQuaternionArray(Key key, const std::vector<Quat>& array);
  static void SetColorArray(Key key, const std::vector<Color>& array);
  static void SetBoolArray(Key key, const std::vector<bool>& array);
  /// False, and nothing is stored, if an entry has more than 255 characters.
  static bool SetStringArray(Key key, const std::vector<std::string>& array);

  // The default is `size` times `fill`.
  static std::vector<int> GetIntArray(Key key, int fill = 0, std::size_t size = 0);
  static std::vector<float> GetFloatArray(Key key, float fill = 0, std::size_t size = 0);
  static std::vector<Vec2> GetVector2Array(Key key, Vec2 fill = {}, std::size_t size = 0);
  static std::vector<Vec3> GetVector3Array(Key key, Vec3 fill = {}, std::size_t size = 0);
  static std::vector<Quat> GetQuaternionArray(Key key, Quat fill = {}, std::size_t size = 0);
  static std::vector<Color> GetColorArray(Key key, Color fill = {}, std::size_t size = 0);
  static std::vector<bool> GetBoolArray(Key key, bool fill = false, std::size_t size = 0);
  static std::vector<std::string> GetStringArray(Key key, const std::string& fill = {},
                                                 std::size_t size = 0);

  /// Logs what kind of array the key holds.
  static void ShowArrayType(Key key);
};

}  // namespace skyrend
