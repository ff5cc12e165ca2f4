#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace skyrend {

class AudioSource;
class Body;
class SimAircraft;
class WheelCollider;

/// On each wheel of an aircraft: measures its travel, shakes it by the ground it rolls on, breaks
/// it off under too hard a shock, and makes its sounds. A source on its own object is the
/// touchdown.
class SuspensionAnimator final : public Component, public WheelListener {
 public:
  Ref<SimAircraft> aircraft;  ///< none on another peer's aircraft
  Ref<WheelCollider> wc;
  Ref<Object> wheelRenderer;          ///< optional: the tyre that is seen to turn
  Ref<AudioSource> wheelSoundEffect;  ///< optional: rolling
  float spinDirection = -1;
  bool spinAround_right = true;  ///< otherwise about the tyre's up axis
  float roadShockFactor = 25;
  float maxWheelLoad = 45000;  ///< N
  bool isRemote = false;

  float suspensionOutput = 0;  ///< 0 extended, 1 compressed
  bool isTouchDown = false;

  void SetRemoteMode() { isRemote = true; }

  void onFieldsChanged() override;
  void onWheelStirred(WheelCollider& wheel) override;

 private:
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;
  /// The wheel's travel, shocks, spin and sounds of this frame.
  void follow();
  void LateStart() { act = true; }
  void DestroyWheel();
  void roll(Name surface);
  float shockFrom(Name surface);
  void hang();
  bool hangsStill() const;

  Ref<Body> rig;
  Ref<AudioSource> touchdownSound;
  bool act = false;  ///< the aircraft has had time to settle on its wheels
};

}  // namespace skyrend
