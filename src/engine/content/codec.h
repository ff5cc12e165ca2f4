#pragma once

// How each type of field is read from content, copied into a clone and shown to the driver.
//
// Built in: flags, numbers, texts, names, `enum class` (by name or number), vectors, rotations (as
// Euler angles), colours, rectangles, Ref (by path), shared_ptr (by Library path), and optionals,
// vectors, arrays and text-keyed maps of these. A struct joins by RECORD(...); a class by having
// `void read(const Node&, Object* owner)` and, as needed, `remap(const CloneMap&)` and `toValue()`.
// A field of any other type is only copied.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/for_each_macro.h"
#include "engine/content/library.h"
#include "engine/content/node.h"
#include "engine/scene/component.h"

/// Inside a struct: lets content give these members by name. Others keep their defaults, and an
/// unknown key is an error.
#define RECORD(...)                                     \
  template <class Visit>                                \
  void visitMembers(Visit&& visit) {                    \
    SKYREND_FOR_EACH(SKYREND_VISIT_MEMBER, __VA_ARGS__) \
  }                                                     \
  using IsRecord = void
#define SKYREND_VISIT_MEMBER(member) visit(#member, member);

namespace skyrend {
namespace detail {

void readPlain(const Node& node, bool& out);
void readPlain(const Node& node, int& out);
void readPlain(const Node& node, unsigned& out);
void readPlain(const Node& node, float& out);
void readPlain(const Node& node, double& out);
void readPlain(const Node& node, std::string& out);
void readPlain(const Node& node, Name& out);
void readPlain(const Node& node, Vec2& out);
void readPlain(const Node& node, Vec3& out);
void readPlain(const Node& node, Vec4& out);
void readPlain(const Node& node, Quat& out);
void readPlain(const Node& node, Color& out);
void readPlain(const Node& node, Rect& out);
void readPlain(const Node& node, Value& out);
int readEnumerator(const Node& node, std::string_view (*nameOf)(int));
Entity* readReference(const Node& node, Object* owner, bool (*accepts)(Entity&));
const std::vector<Node>& listEntries(const Node& node, std::optional<std::size_t> size = {});
const std::vector<Node>& mapEntries(const Node& node);
[[noreturn]] void failUnknown(const Node& node, std::string_view what, std::string_view name);

template <class T>
inline constexpr bool kIsArray = false;
template <class T, std::size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;

template <class T>
concept Record = requires {
  typename T::IsRecord;
};

}  // namespace detail

template <class T>
void readField(const Node& node, T& out, Object* owner = nullptr) {
  using namespace detail;
  if constexpr (requires { out.read(node, owner); }) {
    out.read(node, owner);
  } else if constexpr (requires { readPlain(node, out); }) {
    readPlain(node, out);
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<T>(readEnumerator(node, [](int i) { return enumName(static_cast<T>(i)); }));
  } else if constexpr (kIs<T, Ref>) {
    using Pointer = decltype(out.get());
    out = static_cast<Pointer>(readReference(
        node, owner, [](Entity& entity) { return dynamic_cast<Pointer>(&entity) != nullptr; }));
  } else if constexpr (kIs<T, std::shared_ptr>) {
    using Resource = std::remove_const_t<typename T::element_type>;
    // A resource class with `static std::shared_ptr<T> fromContent(const Node&)` may stand in
    // place.
    if constexpr (requires { Resource::fromContent(node); }) {
      if (node.isMap()) return void(out = Resource::fromContent(node));
    }
    out = node ? Library<Resource>::find(node.text()) : nullptr;
    if (node && !out) failUnknown(node, "resource", node.text());
  } else if constexpr (kIs<T, std::optional>) {
    if (!node) return out.reset();
    if (!out) out = typename T::value_type{};
    readField(node, *out, owner);
  } else if constexpr (kIs<T, std::vector>) {
    out.clear();
    for (const Node& entry : listEntries(node)) {
      typename T::value_type value{};
      readField(entry, value, owner);
      out.push_back(std::move(value));
    }
  } else if constexpr (kIsArray<T>) {
    const auto& entries = listEntries(node, out.size());
    for (std::size_t i = 0; i < out.size(); ++i) readField(entries[i], out[i], owner);
  } else if constexpr (kIs<T, std::map>) {
    for (const Node& entry : mapEntries(node)) readField(entry, out[entry.key()], owner);
  } else if constexpr (Record<T>) {
    for (const Node& entry : mapEntries(node)) {
      bool known = false;
      out.visitMembers([&](std::string_view name, auto& member) {
        if (name != entry.key()) return;
        readField(entry, member, owner);
        known = true;
      });
      if (!known) failUnknown(entry, "key", entry.key());
    }
  } else {
    node.fail("content cannot set " + node.key());
  }
}

template <class T>
T Node::as() const {
  T value{};
  readField(*this, value);
  return value;
}

/// Turns the references in a freshly copied field towards the clone.
template <class T>
void remapField(T& field, const CloneMap& map) {
  using namespace detail;
  if constexpr (requires { field.remap(map); }) {
    field.remap(map);
  } else if constexpr (kIs<T, Ref>) {
    if (field) field = static_cast<decltype(field.get())>(map.copyOf(field.get()));
  } else if constexpr (kIs<T, std::optional>) {
    if (field) remapField(*field, map);
  } else if constexpr (kIs<T, std::vector> || kIsArray<T>) {
    if constexpr (std::is_class_v<typename T::value_type>) {
      for (auto& entry : field) remapField(entry, map);
    }
  } else if constexpr (kIs<T, std::map>) {
    for (auto& entry : field) remapField(entry.second, map);
  } else if constexpr (Record<T>) {
    field.visitMembers([&](std::string_view, auto& member) { remapField(member, map); });
  }
}

template <class T>
Value fieldToValue(const T& field) {
  if constexpr (requires { field.toValue(); }) {
    return field.toValue();
  } else if constexpr (std::is_integral_v<T> && !std::same_as<T, bool>) {
    return static_cast<int>(field);
  } else if constexpr (detail::kIs<T, std::optional>) {
    return field ? fieldToValue(*field) : Value();
  } else if constexpr (detail::kIs<T, std::vector> || detail::kIsArray<T>) {
    Values list;
    for (const auto& entry : field) list.push_back(fieldToValue<typename T::value_type>(entry));
    return list;
  } else if constexpr (std::constructible_from<Value, const T&>) {
    return Value(field);
  } else {
    return {};
  }
}

template <class T>
inline constexpr FieldType kFieldType{
    [](void* to, const void* from, const CloneMap& map) {
      remapField(*static_cast<T*>(to) = *static_cast<const T*>(from), map);
    },
    [](void* field, const Node& node, Object* owner) {
      readField(node, *static_cast<T*>(field), owner);
    },
    [](const void* field) { return fieldToValue(*static_cast<const T*>(field)); },
    [](const void* field) -> std::shared_ptr<const void> {
      return std::make_shared<const T>(*static_cast<const T*>(field));
    },
};

}  // namespace skyrend
