#pragma once

// Components that destroy objects.

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace skyrend {

/// Destroys its object, for every peer, some time after its creation.
class TimedDestroy final : public Component {
 public:
  float timeOut = 30;           ///< s; on an object that is already active, use ApplyTime
  bool detachChildren = false;  ///< they survive

  /// Starts the countdown anew.
  void ApplyTime(float time);

 private:
  void onCreate() override;
  void DestroyNow();
};

/// Counts `time` down for as long as it runs, then destroys its object.
class AutoDestroySharp final : public Component {
 public:
  float time = 0;  ///< s

 private:
  void onFrame() override;
};

/// Destroys its object once it finds it without children.
class AutoDestroyWhenEmpty final : public Component {
 private:
  void onStart() override;
  void SlowUpdate();
};

/// A trigger that, once the scene has settled, destroys whatever falls into it.
class CatcherCollider final : public Component, public TriggerListener {
 private:
  void onStart() override;
  void onTriggerEnter(Collider& other) override;
  void SlowStart();
};

}  // namespace skyrend
