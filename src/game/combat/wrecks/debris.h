#pragma once

#include "engine/core.h"
#include "engine/physics/listeners.h"

namespace skyrend {

/// Throws its body about as it appears.
class ExplosionOnStart final : public Component {
 public:
  float maxExplosionForce = 10000;  ///< N
  float maxExplosionTorque = 2000;  ///< N·m

 private:
  void onStart() override;
};

/// A fragment for the camera to follow, which ends in a splash.
class FragmentScript final : public Component, public CollisionListener {
 public:
  std::vector<Template> cameraPivots;
  Template waterSplash;

 private:
  void onCreate() override { callAfter("SlowStart", 2); }
  void onCollisionEnter(const Collision& collision) override;
  void SlowStart();
};

}  // namespace skyrend
