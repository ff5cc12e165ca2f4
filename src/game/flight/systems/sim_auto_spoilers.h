#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skyrend {

class AnimationMixer;
class SimAircraftControl;
class SimAirfoil;

/// Spoilers that rise while the throttle is closed.
class SimAutoSpoilers final : public Component {
 public:
  Ref<AnimationMixer> animationMixer;
  Ref<SimAircraftControl> aircraftControl;
  std::vector<Ref<SimAirfoil>> airfoils;
  bool isSwingWingsSpoiler = false;  ///< they stay down once the wing is swept
  float animationSpeed = 5;
  float throttleMinActivate = 0.1f;
  float spoilerConstant = 0.25f;

 private:
  void onStart() override;
  void SlowStart() { setDeployed(false); }
  void SlowUpdate();
  void setDeployed(bool deployed);
};

}  // namespace skyrend
