/*
 * Turns typed values into bytes and then Base64 text for CorvaCloud, and back again. Numbers,
 * vectors, rotations and colours share the setArray and getArray templates, which see an element
 * only through its list of components; single values go through the float array. Flags and strings
 * have layouts of their own. Each array starts with a type byte, and a reader checks the layout
 * first and the type second, since the type check needs at least one byte to look at.
 */
#include "game/core/store/player_pref_x.h"

#include <bit>

#include "engine/core.h"
#include "engine/device/digest.h"
#include "game/core/store/corva_cloud.h"

namespace skyrend {
namespace {

using ArrayType = PlayerPrefX::ArrayType;
using Key = PlayerPrefX::Key;

constexpr std::size_t kWord = 4;               // bytes
constexpr std::size_t kFirstFlag = 1 + kWord;  // after the type and the count
constexpr int kLongestString = 255;

/// The members of an element, in their stored order.
auto componentsOf(int& number) { return std::array{&number}; }
// These are pointers into the argument, so the same list serves to read an element and to fill one
// in. The argument must outlive the list.
auto componentsOf(float& number) { return std::array{&number}; }
auto componentsOf(Vec2& v) { return std::array{&v.x, &v.y}; }
auto componentsOf(Vec3& v) { return std::array{&v.x, &v.y, &v.z}; }
auto componentsOf(Quat& q) { return std::array{&q.x, &q.y, &q.z, &q.w}; }
auto componentsOf(Color& c) { return std::array{&c.r, &c.g, &c.b, &c.a}; }

// The enumerator's number is what gets stored, so reordering ArrayType would make existing arrays
// read as another type.
Bytes beginArray(ArrayType type) { return {static_cast<std::uint8_t>(type)}; }

void appendWord(Bytes& bytes, std::uint32_t word) {
  // The lowest byte goes first whatever the machine's own order: 0x0102 becomes 02 01 00 00.
  for (std::size_t i = 0; i < kWord; ++i) bytes.push_back(static_cast<std::uint8_t>(word >> 8 * i));
}

// The caller must have checked that four bytes are there from `position` on.
std::uint32_t wordAt(const Bytes& bytes, std::size_t position) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < kWord; ++i) word |= std::uint32_t{bytes[position + i]} << 8 * i;
  return word;
}

/// Empty if the text is not Base64.
Bytes decode(std::string_view text) { return fromBase64(text).value_or(Bytes()); }

// Hands the condition back, so that a caller can test, log and leave in one line.
bool isIntact(Key key, bool intact) {
  if (!intact) logError("Corrupt preference file for {}", key);
  return intact;
}

bool isOfType(Key key, const Bytes& bytes, ArrayType type, std::string_view typeName) {
  // Needs at least one byte, which the callers' layout checks have already ensured.
  const bool matches = bytes.front() == static_cast<std::uint8_t>(type);
  if (!matches) logError("{} is not a {} array", key, typeName);
  return matches;
}

template <class T>
void setArray(Key key, ArrayType type, const std::vector<T>& array) {
  Bytes bytes = beginArray(type);
  // Each element is copied, because componentsOf takes a reference that it may write through.
  for (T element : array) {
    for (auto* part : componentsOf(element)) appendWord(bytes, std::bit_cast<std::uint32_t>(*part));
  }
  CorvaCloud::SetString(key, toBase64(bytes));
}

template <class T>
std::vector<T> getArray(Key key, ArrayType type, T fill, std::size_t size) {
  if (!CorvaCloud::HasKey(key)) return std::vector<T>(size, fill);
  const Bytes bytes = decode(CorvaCloud::GetString(key));
  const std::size_t stride = kWord * componentsOf(fill).size();
  // The one byte left over is the type. Two Vec3 make 1 + 2 * 12 = 25 bytes, and 25 % 12 is 1. An
  // empty array is the type byte alone and passes, while text that could not be decoded has no
  // bytes, leaves 0 and fails.
  if (!isIntact(key, bytes.size() % stride == 1)) return {};
  if (!isOfType(key, bytes, type, enumName(type))) return {};

  // The division drops the type byte: 25 / 12 gives 2 elements.
  std::vector<T> array(bytes.size() / stride);
  std::size_t position = 1;
  for (T& element : array) {
    for (auto* part : componentsOf(element)) {
      *part = std::bit_cast<std::remove_pointer_t<decltype(part)>>(wordAt(bytes, position));
      position += kWord;
    }
  }
  return array;
}

template <class T>
void setSingle(Key key, T value) {
  std::vector<float> floats;
  for (const float* part : componentsOf(value)) floats.push_back(*part);
  PlayerPrefX::SetFloatArray(key, floats);
}

/// `value` is what a stored array that is too short reads as.
template <class T>
T getSingle(Key key, T defaultValue, T value = {}) {
  // The default is only for a missing key. An array that fails its checks comes back empty from
  // GetFloatArray, and so reads as `value` instead.
  if (!CorvaCloud::HasKey(key)) return defaultValue;
  const std::vector<float> floats = PlayerPrefX::GetFloatArray(key);
  const auto parts = componentsOf(value);
  // Surplus floats are ignored; too few leave `value` untouched.
  if (floats.size() < parts.size()) return value;
  for (std::size_t i = 0; i < parts.size(); ++i) *parts[i] = floats[i];
  return value;
}

std::string lowKey(Key key) { return fmt::format("{}_lowBits", key); }
std::string highKey(Key key) { return fmt::format("{}_highBits", key); }

}  // namespace

void PlayerPrefX::SetBool(Key key, bool value) { CorvaCloud::SetInt(key, value); }

bool PlayerPrefX::GetBool(Key key, bool defaultValue) {
  return CorvaCloud::GetInt(key, defaultValue) == 1;
}

// Splits the number into two 32-bit halves under two keys: 5000000000 is stored as high 1 and low
// 705032704.
void PlayerPrefX::SetLong(Key key, std::int64_t value) {
  CorvaCloud::SetInt(lowKey(key), static_cast<int>(value));
  CorvaCloud::SetInt(highKey(key), static_cast<int>(value >> 32));
}

std::int64_t PlayerPrefX::GetLong(Key key, std::int64_t defaultValue) {
  // Each half falls back to its own half of the default if its key is missing.
  const int low = CorvaCloud::GetInt(lowKey(key), static_cast<int>(defaultValue));
  const int high = CorvaCloud::GetInt(highKey(key), static_cast<int>(defaultValue >> 32));
  // The low half must lose its sign before it is widened. 4294967295 is stored as low -1 and high
  // 0, and without the cast the -1 would fill the upper half too and the result would be -1.
  return std::int64_t{high} << 32 | static_cast<std::uint32_t>(low);
}

void PlayerPrefX::SetVector2(Key key, Vec2 value) { setSingle(key, value); }
void PlayerPrefX::SetVector3(Key key, Vec3 value) { setSingle(key, value); }
void PlayerPrefX::SetQuaternion(Key key, Quat value) { setSingle(key, value); }
void PlayerPrefX::SetColor(Key key, Color value) { setSingle(key, value); }

Vec2 PlayerPrefX::GetVector2(Key key, Vec2 defaultValue) { return getSingle(key, defaultValue); }
Vec3 PlayerPrefX::GetVector3(Key key, Vec3 defaultValue) { return getSingle(key, defaultValue); }
Quat PlayerPrefX::GetQuaternion(Key key, Quat defaultValue) { return getSingle(key, defaultValue); }
Color PlayerPrefX::GetColor(Key key, Color defaultValue) {
  return getSingle(key, defaultValue, colors::kClear);
}

void PlayerPrefX::SetIntArray(Key key, const std::vector<int>& array) {
  setArray(key, ArrayType::Int32, array);
}
void PlayerPrefX::SetFloatArray(Key key, const std::vector<float>& array) {
  setArray(key, ArrayType::Float, array);
}
void PlayerPrefX::SetVector2Array(Key key, const std::vector<Vec2>& array) {
  setArray(key, ArrayType::Vector2, array);
}
void PlayerPrefX::SetVector3Array(Key key, const std::vector<Vec3>& array) {
  setArray(key, ArrayType::Vector3, array);
}
void PlayerPrefX::SetQuaternionArray(Key key, const std::vector<Quat>& array) {
  setArray(key, ArrayType::Quaternion, array);
}
void PlayerPrefX::SetColorArray(Key key, const std::vector<Color>& array) {
  setArray(key, ArrayType::Color, array);
}

std::vector<int> PlayerPrefX::GetIntArray(Key key, int fill, std::size_t size) {
  return getArray(key, ArrayType::Int32, fill, size);
}
std::vector<float> PlayerPrefX::GetFloatArray(Key key, float fill, std::size_t size) {
  return getArray(key, ArrayType::Float, fill, size);
}
std::vector<Vec2> PlayerPrefX::GetVector2Array(Key key, Vec2 fill, std::size_t size) {
  return getArray(key, ArrayType::Vector2, fill, size);
}
std::vector<Vec3> PlayerPrefX::GetVector3Array(Key key, Vec3 fill, std::size_t size) {
  return getArray(key, ArrayType::Vector3, fill, size);
}
std::vector<Quat> PlayerPrefX::GetQuaternionArray(Key key, Quat fill, std::size_t size) {
  return getArray(key, ArrayType::Quaternion, fill, size);
}
std::vector<Color> PlayerPrefX::GetColorArray(Key key, Color fill, std::size_t size) {
  return getArray(key, ArrayType::Color, fill, size);
}

// The type, the count, and the flags eight to a byte from the lowest bit up.
void PlayerPrefX::SetBoolArray(Key key, const std::vector<bool>& array) {
  Bytes bytes = beginArray(ArrayType::Bool);
  appendWord(bytes, static_cast<std::uint32_t>(array.size()));
  for (std::size_t i = 0; i < array.size(); ++i) {
    // A new byte starts at every eighth flag, so ten flags take two bytes after the five of the
    // head, seven in all.
    if (i % 8 == 0) bytes.push_back(0);
    if (array[i]) bytes.back() |= 1 << i % 8;
  }
  CorvaCloud::SetString(key, toBase64(bytes));
}

std::vector<bool> PlayerPrefX::GetBoolArray(Key key, bool fill, std::size_t size) {
  if (!CorvaCloud::HasKey(key)) return std::vector<bool>(size, fill);
  const Bytes bytes = decode(CorvaCloud::GetString(key));
  // The head must be complete before the type and the count are read from it.
  if (!isIntact(key, bytes.size() >= kFirstFlag)) return {};
  if (!isOfType(key, bytes, ArrayType::Bool, "boolean")) return {};
  const std::size_t count = wordAt(bytes, 1);
  // The count must fit the bytes that follow, or the loop would read past the end: seven bytes
  // leave room for up to 16 flags. The check above keeps the subtraction from wrapping.
  if (!isIntact(key, count <= 8 * (bytes.size() - kFirstFlag))) return {};

  std::vector<bool> array(count);
  // Flag 9, for example, is bit 1 of byte 5 + 1 = 6.
  for (std::size_t i = 0; i < count; ++i) array[i] = (bytes[kFirstFlag + i / 8] >> i % 8 & 1) != 0;
  return array;
}

// The type and the lengths in Base64, a bar, and the strings as they are.
bool PlayerPrefX::SetStringArray(Key key, const std::vector<std::string>& array) {
  Bytes header = beginArray(ArrayType::String);
  for (const std::string& entry : array) {
    // Lengths are in characters, not bytes, and each has to fit the single byte it gets in the
    // header.
    const int length = characterCount(entry);
    if (length > kLongestString) {
      logError("Strings cannot be longer than 255 characters when setting {}", key);
      return false;
    }
    header.push_back(static_cast<std::uint8_t>(length));
  }
  // Reached only when every entry has passed, so a refused array leaves the stored one as it was.
  CorvaCloud::SetString(key, toBase64(header) + "|" + join(array, ""));
  return true;
}

std::vector<std::string> PlayerPrefX::GetStringArray(Key key, const std::string& fill,
                                                     std::size_t size) {
  if (!CorvaCloud::HasKey(key)) return std::vector<std::string>(size, fill);
  const std::string stored = CorvaCloud::GetString(key);
  // Base64 has no bar among its characters, so the first bar is the separator even if the strings
  // contain bars themselves.
  const std::size_t bar = stored.find('|');
  const Bytes header = decode(stored.substr(0, bar));
  // Without a bar the whole text was taken as the header, so this has to be settled before `bar +
  // 1` is used below.
  if (!isIntact(key, bar != std::string::npos && !header.empty())) return {};
  if (!isOfType(key, header, ArrayType::String, "string")) return {};

  std::vector<std::string> array;
  std::string_view rest = std::string_view{stored}.substr(bar + 1);
  // Skips the type byte; each byte after it is the length of one string.
  for (const int length : std::span(header).subspan(1)) {
    array.push_back(firstCharacters(rest, length));
    // The text ran out before the promised length, so the strings read so far are dropped as well.
    if (!isIntact(key, characterCount(array.back()) == length)) return {};
    // Moves on by the string's size in bytes, which can be larger than its length in characters.
    rest.remove_prefix(array.back().size());
  }
  return array;
}

void PlayerPrefX::ShowArrayType(Key key) {
  // Only string arrays have a bar, with the type in the part before it. For the others the first
  // piece is the whole text.
  const Bytes bytes = decode(split(CorvaCloud::GetString(key), '|').front());
  if (!isIntact(key, !bytes.empty())) return;
  logInfo("{} is a {} array", key, enumName(static_cast<ArrayType>(bytes.front())));
}

}  // namespace skyrend
