#pragma once

// The scene's machinery. Nothing outside this folder includes it.

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace skyrend {

/// The running components that override one callback, in the order of their ranks. It holds them
/// by pointer: a component leaves every list it is in as it is freed, so that a run over thousands
/// of them need not look each one up in the table of handles first.
class CallbackList {
 public:
  CallbackList(Callback kind, int index, void (Component::*callback)())
      : kind_(kind), index_(index), callback_(callback) {}

  /// If it overrides the callback. It takes part from the next run until it is found not running.
  void enlist(Component& component);
  /// Enlists a component that rested. Woken in a run that has not yet reached its rank, it has its
  /// turn in that run, as it would have had if it had never rested.
  void rejoin(Component& component);
  /// Of a component that is being freed or that rests. It may be the one that the list is
  /// calling.
  void remove(Component& component);
  void run();

 private:
  struct Entry {
    std::uint64_t rank;
    Component* component;  ///< null once it is freed
  };

  void admitNewcomers();
  void visitJoinersBefore(std::uint64_t rank);
  void keepJoiners();

  Callback kind_;
  int index_;  ///< of its place in `Component::placeInLists_`
  void (Component::*callback_)();
  std::vector<Entry> entries_;
  std::vector<Entry> newcomers_;
  /// Woken in this run ahead of its place, by rank; those before `nextJoiner_` have had their turn.
  std::vector<Entry> joiners_;
  std::size_t nextJoiner_ = 0;
  std::uint64_t runningRank_ = 0;  ///< of the entry whose callback is running
  bool inRun_ = false;
};

/// Owns the roots, and takes components through creation, enabling, start and their end.
class LifeCycle {
 public:
  static LifeCycle& instance();
  /// The roots go first, as their components leave the callback lists.
  ~LifeCycle();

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
  /// Takes a component that is being freed out of the callback lists.
  void unlist(Component& component);
  CallbackList& listOf(Callback callback);
  /// Takes out of the roots the gaps that removals leave there.
  void closeGaps();

  /// In the order of their joining unless reordered; a removal leaves an empty gap until the
  /// batch ends, which every walk of them skips.
  std::vector<std::unique_ptr<Object>> roots;
  std::vector<Ref<Object>> tagged;  ///< every object with a tag, and some that are gone
  std::vector<Ref<Object>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  CallbackList steps{kOnStep, 0, &Component::onStep};
  CallbackList frames{kOnFrame, 1, &Component::onFrame};
  CallbackList lateFrames{kOnLateFrame, 2, &Component::onLateFrame};
  CallbackList overlays{kOnOverlay, 3, &Component::onOverlay};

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
  void dropRoot(Object& root);

  std::vector<Ref<Component>> awaitingStart_;
  bool rootGaps_ = false;  ///< some of the roots are empty
};

}  // namespace skyrend
