#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace skyrend {

/// The one world of objects, and the frame that moves it. Searches go in scene order: roots as they
/// were made, parents before children.
class Scene {
 public:
  /// A new, active root.
  static Object& create(std::string name);
  static std::vector<Object*> roots();
  static std::vector<Object*> objects(Search search = Search::Active);

  /// By name, or by a path such as "Panel/Button" whose first name may be at any depth.
  static Ref<Object> find(std::string_view path, Search search = Search::Active);
  static Ref<Object> findTagged(Name tag, Search search = Search::Active);
  static std::vector<Ref<Object>> allTagged(Name tag, Search search = Search::Active);
  template <class T>
  static Ref<T> first(Search search = Search::Active) {
    const std::vector<Component*> found = findComponents<T>(search);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
  }
  template <class T>
  static std::vector<Ref<T>> all(Search search = Search::Active) {
    return Object::refsTo<T>(findComponents<T>(search));
  }
  /// Whether `a` comes before `b` in the order of searches.
  static bool precedes(const Object& a, const Object& b);

  /// Replaces the scene, at the frame's end, by content/scenes/<name>.yaml. "empty" has no objects.
  static void load(std::string name);
  static const std::string& name();

  /// Moves every root but those on `fixedLayers`, and all that the systems keep in world space.
  static void shiftOrigin(Vec3 offset, LayerMask fixedLayers = 0);

  /// One sixtieth of a second: due steps, frame callbacks, due calls and routines, late-frame
  /// callbacks, removals, and a scene load if one was asked for.
  static void runFrame();
  static void runFor(float seconds);
  static void runOverlayPass();
  /// Carries out removals and a requested load now. Not from a callback.
  static void settle();
  /// Ends every object, then the resources and the systems, and starts the clock again.
  static void shutDown();

 private:
  /// A final class has its list; a base is sought on every object.
  template <class T>
  static std::vector<Component*> findComponents(Search search) {
    return std::is_final_v<T> ? instancesOf(registeredType<T>, search)
                              : findMatching(&Object::matches<T>, search);
  }
  static std::vector<Component*> instancesOf(const ComponentType* type, Search search);
  static std::vector<Component*> findMatching(Object::Matcher matcher, Search search);
  static bool holds(Object& object, Search search);
  static void runDueSteps();
  static void unload(bool everything);
  static void loadNow(const std::string& name);
};

}  // namespace skyrend
