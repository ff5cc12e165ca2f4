#pragma once

#include "engine/core.h"
#include "engine/physics/listeners.h"

namespace skyrend {

class Renderer;
class SimBomb;

/// Falls like a bomb, then runs along the sea's surface until its warhead strikes or its fuel ends.
class SimTorpedo final : public Component, public TriggerListener {
 public:
  Ref<SimBomb> simBomb;
  float maxForwardSpeed_ms = 22;
  float forwardSpeed_ms = 0;
  Ref<Object> waterTrail;
  Template waterImpactSplash;
  Ref<Renderer> torpedoRender;  ///< hidden in the water
  float engineDuration_s = 100;
  bool act = false;           ///< released
  bool submergeMode = false;  ///< running

  void Fire() { act = true; }

 private:
  void onStart() override;
  void onStep() override;
  void onTriggerEnter(Collider& other) override;

  void TurnOnWaterTrail();
  void DestroyTorpedo() { object().destroy(); }
};

}  // namespace skyrend
