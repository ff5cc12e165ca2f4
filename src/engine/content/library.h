#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace skyrend {

/// How long the library keeps what it has made. Those who hold a resource keep it longer.
enum class Lifetime { Scene, Program };

/// The store behind every Library.
class Resources {
 public:
  using Maker = std::function<std::shared_ptr<const void>()>;

  /// `declare` is called once, at the first look-up of any resource.
  static bool addProvider(void (*declare)());
  /// Forgets what was made with that lifetime or a shorter one.
  static void release(Lifetime lifetime);

  static void add(std::type_index type, std::string_view path, Maker make, Lifetime lifetime);
  static bool has(std::type_index type, std::string_view path);
  /// Whether it is made and kept, so that a look-up costs nothing.
  static bool made(std::type_index type, std::string_view path);
  static std::shared_ptr<const void> find(std::type_index type, std::string_view path);
  static std::vector<std::string> paths(std::type_index type);
};

/// Meshes, materials, textures, sounds and the like by path, each made at its first use. Paths
/// ignore letter case. In content, a `std::shared_ptr<T>` field is given by its path.
template <class T>
class Library {
 public:
  static void add(std::string_view path, std::function<std::shared_ptr<T>()> make,
                  Lifetime lifetime = Lifetime::Program) {
    Resources::add(typeid(T), path, std::move(make), lifetime);
  }
  static bool has(std::string_view path) { return Resources::has(typeid(T), path); }
  static bool made(std::string_view path) { return Resources::made(typeid(T), path); }
  /// Null if there is none.
  static std::shared_ptr<T> find(std::string_view path) {
    return std::const_pointer_cast<T>(
        std::static_pointer_cast<const T>(Resources::find(typeid(T), path)));
  }
  /// Throws if there is none.
  static std::shared_ptr<T> get(std::string_view path) {
    auto found = find(path);
    if (!found) throw std::runtime_error("there is no resource \"" + std::string(path) + "\"");
    return found;
  }
  static std::vector<std::string> paths() { return Resources::paths(typeid(T)); }
};

}  // namespace skyrend

/// Opens a function that declares resources with `Library<T>::add` and `Template::define`. It runs
/// at start-up, so it should only name things and leave the work to the makers.
///
///     RESOURCES(sirens) { Library<AudioClip>::add("sounds/siren", makeSiren); }
#define RESOURCES(name)                                                                  \
  static void declare_##name();                                                          \
  static const bool name##_declared = ::skyrend::Resources::addProvider(declare_##name); \
  static void declare_##name()
