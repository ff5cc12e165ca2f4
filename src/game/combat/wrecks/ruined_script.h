#pragma once

#include "engine/core.h"
#include "engine/physics/listeners.h"

namespace skyrend {

/// What is left of a vehicle: it sheds its pieces one by one, and settles or vanishes on impact.
class RuinedScript final : public Component, public CollisionListener {
 public:
  std::vector<Ref<Object>> goParts;  ///< fall off, the last first
  Template explosion;                ///< at its creation and on the ground
  Template smoke;                    ///< at a hard impact
  std::vector<Template> effects;     ///< on the ruin, and on each piece that falls
  Template waterSplash;
  int partCount = 0;  ///< still attached
  bool isExploded = false;
  bool autoDestroy = true;
  float breakMaxDelay = 1, breakMinDelay = 0;  ///< s between two pieces

  Routine DestroyMe();

 private:
  void onCreate() override;
  void onCollisionEnter(const Collision& collision) override;

  void BreakAPart();

  void hitGround(float speed);
};

}  // namespace skyrend
