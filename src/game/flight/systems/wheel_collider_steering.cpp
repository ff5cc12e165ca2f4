/*
 * Turns the wheel each frame by rudder input times the factor times the mixer's steering value,
 * limited to 60 degrees either way; without a wheel or a mixer the last angle stays.
 */
#include "game/flight/systems/wheel_collider_steering.h"

#include "engine/core.h"
#include "engine/physics/wheel_collider.h"
#include "game/core/layers.h"
#include "game/flight/animation_mixer.h"

namespace skyrend {

COMPONENT(WheelColliderSteering, FIELDS(wheelCollider, animationMixer, steerFactor, steeringAngle));

void WheelColliderSteering::onStart() { object().setLayer(layers::kWheelsAndDebris); }

void WheelColliderSteering::onFrame() {
  constexpr float kLock = 60;  // degrees
  if (!wheelCollider || !animationMixer) return;
  steeringAngle = animationMixer->inputRud * steerFactor * animationMixer->ouSteering;
  wheelCollider->steerAngle = clamp(steeringAngle, -kLock, kLock);
}

}  // namespace skyrend
