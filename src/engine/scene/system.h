#pragma once

#include <memory>

#include "engine/math/math.h"

namespace skyrend {

/// A service that takes part in every frame: physics, sound, the UI. There is one of each class,
/// made by the first `theSystem<T>()`, so a run pays only for those it uses. Each class declares
/// `static constexpr int kOrder`; lower runs first.
class System {
 public:
  virtual ~System() = default;

  /// Before anything else; also while the game is paused. Input and network dispatch belong here.
  virtual void onFrameBegin() {}
  /// Before and after the components' onStep.
  virtual void onStepBegin() {}
  virtual void onStepEnd() {}
  /// Once a frame, after its steps (there may have been none) and before the components' onFrame.
  virtual void onStepsDone() {}
  /// Between the due calls and the components' onLateFrame.
  virtual void onBeforeLateFrame() {}
  /// After the removals.
  virtual void onFrameEnd() {}
  /// Around the move of all roots by `offset`.
  virtual void onOriginShiftBegin(Vec3 /*offset*/) {}
  virtual void onOriginShiftEnd(Vec3 /*offset*/) {}
  virtual void onSceneUnloaded() {}

  /// Takes over the system and points `*slot` at it until it ends.
  static void adopt(std::unique_ptr<System> system, int order, System** slot);
};

template <class T>
T& theSystem() {
  static System* instance = nullptr;
  if (!instance) System::adopt(std::make_unique<T>(), T::kOrder, &instance);
  return static_cast<T&>(*instance);
}

}  // namespace skyrend
