/*
 * Types are declared one by one into a map by name, and the first lookup copies the members of
 * their bases into them. After that a search by name needs only the type's own lists. Declarations
 * must therefore all come before the first lookup.
 */
#include "engine/scene/component_type.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/component.h"

namespace skyrend {
namespace {

std::unordered_map<Name, ComponentType>& declaredTypes() {
  static std::unordered_map<Name, ComponentType> types;
  return types;
}

template <class Member>
const Member* findNamed(const std::vector<Member>& members, Name name) {
  const auto found = std::ranges::find(members, name, &Member::name);
  return found == members.end() ? nullptr : &*found;
}

void inheritFromBases(ComponentType& type) {
  // Goes from the nearest base outwards and skips names already present, so the most derived
  // member wins. The result is the same whether or not a base was completed first.
  for (const auto* link = type.base; link && *link; link = (*link)->base) {
    const ComponentType& base = **link;
    for (const Field& field : base.fields) {
      if (!findNamed(type.fields, field.name)) type.fields.push_back(field);
    }
    for (const Method& method : base.methods) {
      if (!findNamed(type.methods, method.name)) type.methods.push_back(method);
    }
    // An order of 0 counts as not set, so the nearest base with another order supplies it.
    if (type.order == 0) type.order = base.order;
  }
  for (const Method& method : type.methods) type.methodMask |= ComponentType::maskOf(method.name);
}

// Classes register in no fixed order, so a base's members are added at the first use of any type.
const std::unordered_map<Name, ComponentType>& completeTypes() {
  static const auto& types = []() -> auto& {
    for (auto& [name, type] : declaredTypes()) inheritFromBases(type);
    return declaredTypes();
  }
  ();
  return types;
}

}  // namespace

// copyOf searches by halves, so the pairs must be in order of their originals.
void CloneMap::seal() { std::ranges::sort(pairs_); }

Entity* CloneMap::copyOf(Entity* original) const {
  const auto found =
      std::ranges::lower_bound(pairs_, original, {}, &decltype(pairs_)::value_type::first);
  return found != pairs_.end() && found->first == original ? found->second : original;
}

const Method* ComponentType::findMethod(Name method) const {
  const std::uint64_t mask = maskOf(method);
  // A hash whose top six bits give 1 and whose low six give 3 has the mask 2 + 8 = 10. If either
  // bit is missing from methodMask, no method has the name; if both are there, other names may
  // have set them, so the list decides.
  return (methodMask & mask) == mask ? findNamed(methods, method) : nullptr;
}

const Field* ComponentType::findField(Name field) const { return findNamed(fields, field); }

bool ComponentType::isA(const ComponentType& other) const {
  return this == &other || (base && *base && (*base)->isA(other));
}

ComponentType& ComponentType::declare(Name name) {
  const auto [entry, isNew] = declaredTypes().try_emplace(name);
  if (!isNew) throw std::logic_error("two components are named " + name.str());
  entry->second.name = name;
  // The new entry is already counted, so the first type gets 0. The returned reference stays valid
  // as the map grows, since its elements do not move.
  entry->second.number = static_cast<int>(declaredTypes().size()) - 1;
  return entry->second;
}

const ComponentType* ComponentType::find(Name name) {
  const auto found = completeTypes().find(name);
  return found == completeTypes().end() ? nullptr : &found->second;
}

const ComponentType& ComponentType::require(const ComponentType* type, const std::type_info& info) {
  // The caller already has the type, but its inherited members are there only after this call.
  completeTypes();
  if (!type) throw std::logic_error(std::string(info.name()) + " has no COMPONENT(...) line");
  return *type;
}

std::unordered_map<std::string, StaticField>& staticFields() {
  static std::unordered_map<std::string, StaticField> fields;
  return fields;
}

}  // namespace skyrend
