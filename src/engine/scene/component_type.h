#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/name.h"
#include "engine/scene/ref.h"
#include "engine/scene/value.h"

namespace skyrend {

class Component;
class Node;

/// From each object and component of a cloned tree to its copy.
class CloneMap {
 public:
  void add(const Entity& original, Entity& copy) { pairs_.push_back({&original, &copy}); }
  /// Call once, after the last `add`.
  void seal();
  /// What lies outside the tree maps to itself.
  Entity* copyOf(Entity* original) const;

 private:
  std::vector<std::pair<const Entity*, Entity*>> pairs_;
};

/// What can be done with a variable of one C++ type without knowing the type.
struct FieldType {
  void (*copy)(void* to, const void* from, const CloneMap& map);
  /// References are looked up from `owner`. Throws ContentError.
  void (*read)(void* field, const Node& node, Object* owner);
  Value (*get)(const void* field);
  /// A copy of the variable, for `copy` to put back later.
  std::shared_ptr<const void> (*keep)(const void* field);
};

struct Field {
  Name name;
  const FieldType* type;
  void* (*address)(Component&);
};

struct StaticField {
  const FieldType* type;
  void* address;
};

/// A method that can be called by name.
struct Method {
  Name name;
  /// Whether the arguments convert to the parameters. Surplus arguments are left out.
  bool (*accepts)(Arguments);
  /// False, with nothing done, if they do not.
  bool (*call)(const Method&, Component&, Arguments);
  /// Stored under one signature; `call` knows the real one.
  void (Component::*pointer)();
  int parameterCount;
};

/// The callbacks for which only the components that override them are visited.
enum Callback : unsigned {
  kOnStart = 1,
  kOnFrame = 2,
  kOnLateFrame = 4,
  kOnStep = 8,
  kOnOverlay = 16,
  kOnMoved = 32,
};

/// All that COMPONENT(...) declares about a class.
struct ComponentType {
  Name name;
  std::unique_ptr<Component> (*create)() = nullptr;  ///< null for abstract classes
  ComponentType* const* base = nullptr;
  std::vector<Field> fields;
  std::vector<Method> methods;
  std::uint64_t methodMask = 0;  ///< the `maskOf` of all methods: a quick "no" for most messages
  unsigned callbacks = 0;
  int order = 0;   ///< lower runs first
  int number = 0;  ///< counts the types from 0
  /// Of exactly this type, those in templates too, and some that are gone.
  mutable std::vector<Ref<Component>> instances;

  static std::uint64_t maskOf(Name method) {
    return std::uint64_t{1} << (method.hash() >> 58) | std::uint64_t{1} << (method.hash() & 63);
  }
  const Method* findMethod(Name method) const;
  const Field* findField(Name field) const;
  bool isA(const ComponentType& other) const;

  static ComponentType& declare(Name name);
  static const ComponentType* find(Name name);
  /// Throws if the class has no COMPONENT(...) line.
  static const ComponentType& require(const ComponentType* type, const std::type_info& info);
};

/// Set by the class's COMPONENT(...) line.
template <class T>
inline ComponentType* registeredType = nullptr;

/// The statics of STATICS(...) lines, by "Class.field".
std::unordered_map<std::string, StaticField>& staticFields();

}  // namespace skyrend
