#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/flight/cockpit_link.h"

namespace skyrend {

class AnimationMixer;

/// Lowers and raises the arrester hook, which begins up.
class SimAircraftHookControl final : public Component {
 public:
  Ref<AnimationMixer> animationMixer;
  bool isAI = false;
  bool isRemote = false;
  bool isDisabled = false;  ///< it has no button
  bool requireGearDown_to_drop_hook = false;
  float animationSpeed = 2.5f;

  bool hookDown = false;    ///< as commanded
  bool inprogress = false;  ///< it is rising, which cannot be interrupted

  void SetAIAircraft() { isAI = true; }
  void TouchTap(const std::string& source);
  Routine ToggleHook();
  void InitialStateSync();
  void RemoteHookDown() { hookDown = true; }
  void RemoteHookUp() { hookDown = false; }

 private:
  void onStart() override;
  bool hasButton() const { return cockpit.panel && !isDisabled && !isRemote; }
  void showLamp(Color color) const;

  CockpitLink cockpit;
};

}  // namespace skyrend
