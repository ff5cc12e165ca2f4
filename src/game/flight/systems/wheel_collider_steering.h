#pragma once

#include "engine/scene/component.h"

namespace skyrend {

class AnimationMixer;
class WheelCollider;

/// Turns a wheel with the rudder, less as the aircraft gathers speed.
class WheelColliderSteering final : public Component {
 public:
  Ref<WheelCollider> wheelCollider;
  Ref<AnimationMixer> animationMixer;
  float steerFactor = -7;   ///< negative for a tail wheel
  float steeringAngle = 0;  ///< degrees, before the wheel's limit

 private:
  void onStart() override;
  void onFrame() override;
};

}  // namespace skyrend
