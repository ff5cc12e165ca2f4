#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace skyrend {

class Entity;

namespace detail {

struct EntitySlot {
  Entity* entity;
  std::uint32_t generation;
  std::uint32_t nextFree;
};

/// Slot 0 is never used, so a zeroed handle is empty without a branch.
extern constinit EntitySlot* entitySlots;

struct Handle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  Entity* resolve() const {
    const EntitySlot& entry = entitySlots[slot];
    return entry.generation == generation ? entry.entity : nullptr;
  }
};

[[noreturn]] void throwEmptyRef(const std::type_info& type);

}  // namespace detail

/// Anything that a Ref can observe and a message can carry: objects, components, players.
class Entity {
 public:
  Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  detail::Handle handle() const { return handle_; }
  /// For the log and the driver.
  virtual std::string describe() const = 0;

 private:
  detail::Handle handle_;
};

/// A weak handle: it reads as empty once its target is destroyed. Using an empty one throws, which
/// the engine logs as an error of the running component. `T` may be declared ahead in headers.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? target->handle() : detail::Handle()) {}
  template <std::derived_from<T> U>
  Ref(U& target) : handle_(target.handle()) {}
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(Ref<U> other)
      : handle_(other.handle()) {}

  T* get() const { return static_cast<T*>(handle_.resolve()); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = get();
    if (!target) detail::throwEmptyRef(typeid(T));
    return *target;
  }
  explicit operator bool() const { return handle_.resolve() != nullptr; }
  detail::Handle handle() const { return handle_; }

  friend bool operator==(Ref a, Ref b) { return a.handle_.resolve() == b.handle_.resolve(); }

 private:
  detail::Handle handle_;
};

}  // namespace skyrend
