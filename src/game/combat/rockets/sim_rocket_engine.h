#pragma once

#include "engine/core.h"

namespace skyrend {

class AudioSource;
class Body;

/// A rocket motor for any store. It pushes along its own forward axis, and goes when it is spent.
class SimRocketEngine final : public Component {
 public:
  Ref<Body> mainRigid;
  float duration = 10;  ///< s
  float force = 2000;   ///< N
  Ref<Object> flameRender;
  bool act = false;
  Ref<AudioSource> engineSoundFX;
  float maxSpeed = 419;  ///< m/s, beyond which it gives no thrust
  std::vector<Ref<Object>> GOsToEnableWhenLaunch;

  void Fire();

 private:
  void onStep() override;
  void StopEngine();
};

}  // namespace skyrend
