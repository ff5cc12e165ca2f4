#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skyrend {

class AnimationPlayer;
class Body;
class Renderer;

/// A propeller with no engine behind it, as on another peer's aircraft: it turns with the speed.
class AnimationControl final : public Component {
 public:
  Ref<AnimationPlayer> ani;
  Name clip;
  float speed = 0;  ///< of the clip at a standstill, in tenths
  Ref<Renderer> spinPropRenderer;
  Ref<Renderer> damagePropRenderer;
  std::vector<Ref<Object>> gameObjectsToDisableAfterDamage;
  Ref<Body> mainRig;
  bool isDamaged = false;

  void SetRigidbodyRef(Ref<Body> body) { mainRig = body; }
  void PropDamaged() { setDamaged(true); }
  void Explode() { setDamaged(true); }
  void RePair() { setDamaged(false); }

 private:
  void onStart() override;
  void onFrame() override;
  void setDamaged(bool damaged);
};

}  // namespace skyrend
