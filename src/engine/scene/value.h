#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/name.h"
#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace skyrend {

class Object;
class Value;

using Values = std::vector<Value>;
using Bytes = std::vector<std::uint8_t>;
using Arguments = std::span<const Value>;

namespace detail {

template <class T, template <class...> class Family>
inline constexpr bool kIs = false;
template <class... T, template <class...> class Family>
inline constexpr bool kIs<Family<T...>, Family> = true;

/// The object of a component, and the components of an object, stand in for each other.
Entity* findRelated(Entity& entity, bool (*accepts)(Entity&));

}  // namespace detail

/// What a message, a binding, a remote call or the driver carries. Arrays become lists, and
/// enumerations their number.
class Value {
 public:
  using Storage = std::variant<std::monostate, bool, int, float, double, std::string, Vec2, Vec3,
                               Quat, Color, Ref<Entity>, Bytes, Values>;

  // Out of line, since every source file would otherwise compile the variant's machinery.
  Value();
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  Value(std::nullptr_t) : Value() {}
  template <std::same_as<bool> Bool>
  Value(Bool value) : storage_(value) {}
  Value(int value) : storage_(value) {}
  Value(float value) : storage_(value) {}
  Value(double value) : storage_(value) {}
  Value(const char* text);
  Value(std::string_view text);
  Value(const std::string& text);
  Value(Name name);
  Value(Vec2 value) : storage_(value) {}
  Value(Vec3 value) : storage_(value) {}
  Value(Quat value) : storage_(value) {}
  Value(Color value) : storage_(value) {}
  Value(Bytes bytes);
  Value(Values list);
  Value(Entity& entity) : storage_(Ref<Entity>(entity)) {}
  Value(Entity* entity) : storage_(Ref<Entity>(entity)) {}
  template <class T>
  Value(Ref<T> ref) : Value(ref.handle().resolve()) {}
  template <class Enum>
  requires std::is_enum_v<Enum> Value(Enum value) : storage_(static_cast<int>(value)) {}
  template <class T>
  requires(!std::same_as<T, Value> && std::constructible_from<Value, T>)
      Value(const std::vector<T>& list)
      : Value(Values(list.begin(), list.end())) {}

  const Storage& storage() const { return storage_; }
  /// True for no value, and for a reference to nothing.
  bool isNone() const;
  /// Exactly that type, with no conversion; null if it holds another.
  template <class T>
  const T* exactly() const {
    return std::get_if<T>(&storage_);
  }
  /// Numbers convert among themselves and to enumerations, objects to their components and back.
  /// Empty if it does not fit.
  template <class T>
  std::optional<T> to() const;
  std::string describe() const;

  bool operator==(const Value& other) const;

 private:
  std::optional<double> number() const;
  template <class T>
  std::optional<Ref<T>> toRef(std::type_identity<Ref<T>>) const;
  template <class T>
  std::optional<std::vector<T>> toList() const;

  Storage storage_;
};

template <class T>
std::optional<T> Value::to() const {
  if constexpr (std::same_as<T, Value>) {
    return *this;
  } else if constexpr (std::same_as<T, int>) {
    if (const int* whole = exactly<int>()) return *whole;
    if (const auto real = number()) return truncateToInt(static_cast<float>(*real));
  } else if constexpr (std::floating_point<T>) {
    if (const auto real = number()) return static_cast<T>(*real);
  } else if constexpr (std::is_enum_v<T>) {
    if (const auto* name = exactly<std::string>()) return enumNamed<T>(*name);
    if (const int* whole = exactly<int>()) return static_cast<T>(*whole);
  } else if constexpr (std::same_as<T, Name>) {
    if (const auto* text = exactly<std::string>()) return Name(*text);
  } else if constexpr (detail::kIs<T, Ref>) {
    return toRef(std::type_identity<T>());
  } else if constexpr (detail::kIs<T, std::optional>) {
    if (isNone()) return std::optional<T>(std::in_place);
    if (auto given = to<typename T::value_type>()) return std::optional<T>(std::in_place, *given);
  } else if constexpr (detail::kIs<T, std::vector> && !std::same_as<T, Bytes>) {
    return toList<typename T::value_type>();
  } else {
    if (const T* held = exactly<T>()) return *held;
  }
  return std::nullopt;
}

template <class T>
std::optional<Ref<T>> Value::toRef(std::type_identity<Ref<T>>) const {
  if (isNone()) return Ref<T>();
  const auto* ref = exactly<Ref<Entity>>();
  const auto accepts = [](Entity& entity) { return dynamic_cast<T*>(&entity) != nullptr; };
  Entity* found = ref ? detail::findRelated(**ref, accepts) : nullptr;
  if (!found) return std::nullopt;
  return Ref<T>(static_cast<T*>(found));
}

template <class T>
std::optional<std::vector<T>> Value::toList() const {
  const auto* list = exactly<Values>();
  if (!list) return std::nullopt;
  std::vector<T> result;
  result.reserve(list->size());
  for (const Value& entry : *list) {
    std::optional<T> converted = entry.to<T>();
    if (!converted) return std::nullopt;
    result.push_back(std::move(*converted));
  }
  return result;
}

/// The arguments of a call, on the stack.
template <class... Args>
std::array<Value, sizeof...(Args)> packArguments(Args&&... args) {
  return {Value(std::forward<Args>(args))...};
}

}  // namespace skyrend
