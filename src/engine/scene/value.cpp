/*
 * Holds the parts of `Value` that need not be templates: copying text into storage, telling
 * whether there is a value, reading numbers, describing and comparing. The header's `to` builds on
 * them, taking its numbers from `number` and its references from `findRelated`. `describe` visits
 * the storage with `Describer`, which turns vectors, rotations and colours into lists and comes
 * back to `describe` for each entry, so nested lists print in nested brackets.
 */
#include "engine/scene/value.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/scene/component.h"

namespace skyrend {
namespace {

struct Describer {
  std::string operator()(std::monostate) const { return "none"; }
  std::string operator()(bool value) const { return value ? "true" : "false"; }
  std::string operator()(int value) const { return toText(value); }
  std::string operator()(float value) const { return toText(value); }
  std::string operator()(double value) const { return toText(value); }
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(Vec2 v) const { return (*this)(Values{v.x, v.y}); }
  std::string operator()(Vec3 v) const { return (*this)(Values{v.x, v.y, v.z}); }
  std::string operator()(Quat rotation) const { return (*this)(toEuler(rotation)); }
  std::string operator()(Color c) const { return (*this)(Values{c.r, c.g, c.b, c.a}); }
  std::string operator()(Ref<Entity> ref) const { return ref ? ref->describe() : "none"; }
  std::string operator()(const Bytes& bytes) const { return fmt::format("{} bytes", bytes.size()); }
  std::string operator()(const Values& list) const {
    std::vector<std::string> entries;
    for (const Value& entry : list) entries.push_back(entry.describe());
    return "[" + join(entries, ", ") + "]";
  }
};

}  // namespace

// The first match wins, in this order: the entity itself, the object it belongs to or is, then
// that object's components in their order. Null if the entity is neither a component nor an
// object, or if nothing matches.
Entity* detail::findRelated(Entity& entity, bool (*accepts)(Entity&)) {
  if (accepts(entity)) return &entity;
  auto* component = dynamic_cast<Component*>(&entity);
  Object* object = component ? &component->object() : dynamic_cast<Object*>(&entity);
  if (!object) return nullptr;
  if (accepts(*object)) return object;
  for (const auto& neighbour : object->components()) {
    if (accepts(*neighbour)) return neighbour.get();
  }
  return nullptr;
}

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value::Value(const char* text) : storage_(std::string(text)) {}
Value::Value(std::string_view text) : storage_(std::string(text)) {}
Value::Value(const std::string& text) : storage_(text) {}
Value::Value(Name name) : storage_(name.str()) {}
Value::Value(Bytes bytes) : storage_(std::move(bytes)) {}
Value::Value(Values list) : storage_(std::move(list)) {}

bool Value::isNone() const {
  const auto* ref = exactly<Ref<Entity>>();
  return ref ? !*ref : exactly<std::monostate>() != nullptr;
}

// A double holds each int and float exactly, so widening loses nothing. A bool or a text is no
// number here and gives an empty result.
std::optional<double> Value::number() const {
  if (const auto* value = exactly<float>()) return *value;
  if (const auto* value = exactly<int>()) return *value;
  if (const auto* value = exactly<double>()) return *value;
  return std::nullopt;
}

std::string Value::describe() const { return std::visit(Describer(), storage_); }

// Compares the held type as well as the content: int 1 differs from float 1, and an empty
// reference differs from no value, though `isNone` is true for both.
bool Value::operator==(const Value& other) const { return storage_ == other.storage_; }

}  // namespace skyrend
