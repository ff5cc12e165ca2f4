#pragma once

// The scene's machinery. Nothing outside this folder includes it.

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace skyrend {

/// The running components that override one callback, in the order of their ranks.
class CallbackList {
 public:
  CallbackList(Callback kind, void (Component::*callback)()) : kind_(kind), callback_(callback) {}

  /// If it overrides the callback. It takes part from the next run until it is found not running.
  void enlist(Component& component);
  void run();

 private:
  struct Entry {
    std::uint64_t rank;
    Ref<Component> component;
  };

  void admitNewcomers();

  Callback kind_;
  void (Component::*callback_)();
  std::vector<Entry> entries_;
  std::vector<Entry> newcomers_;
};

/// Owns the roots, and takes components through creation, enabling, start and their end.
class LifeCycle {
 public:
  static LifeCycle& instance();

  /// Brings the tree's activity into line with its switches, with all the callbacks that follow.
  void refresh(Object& object);
  /// The same for one component that was added or switched.
  void refresh(Component& component);
  /// Activates new roots as one: all are there to be found before the first is created.
  void wakeTogether(const std::vector<Object*>& newRoots);
  void runStarts();
  void runRemovals();
  /// Calls in a tree that is about to be freed whatever it is owed.
  void end(Object& object);

  std::vector<std::unique_ptr<Object>> roots;
  std::vector<Ref<Object>> tagged;  ///< every object with a tag, and some that are gone
  std::vector<Ref<Object>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  CallbackList steps{kOnStep, &Component::onStep};
  CallbackList frames{kOnFrame, &Component::onFrame};
  CallbackList lateFrames{kOnLateFrame, &Component::onLateFrame};
  CallbackList overlays{kOnOverlay, &Component::onOverlay};

 private:
  static void setActiveBelow(Object& object, bool active, std::vector<Component*>& affected);
  static void collect(Object& object, std::vector<Component*>& components);
  void wake(std::vector<Component*>& components);
  static void create(Component& component);
  void enable(Component& component);
  static void disable(Component& component);
  static void finish(Component& component);
  void enlist(Component& component);
  void removeComponents();
  void removeObjects();

  std::vector<Ref<Component>> awaitingStart_;
};

}  // namespace skyrend
