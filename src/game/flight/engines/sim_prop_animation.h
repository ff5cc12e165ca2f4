#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace skyrend {

class AnimationPlayer;
class ClipState;
class Renderer;
class SimAircraft;
class SimTurbineEngine;

/// Turns a propeller with its engine, as blades while it is slow and as a disc when it is fast.
class SimPropAnimation final : public Component {
 public:
  Ref<SimAircraft> aircraft;
  Ref<SimTurbineEngine> propEngine;
  Ref<AnimationPlayer> propAnimation;
  Name propAnimationClip;
  std::vector<Ref<Renderer>> propSpinRender;
  std::vector<Ref<Renderer>> propStaticRender;
  float propMaxRenderStaticRPM = 100;
  float propAnimationFactor = 0.75f;  ///< clip speed for each rpm
  float propRPM = 0;
  /// m from every camera, beyond which the propeller is not drawn: it then stands still.
  float detailRange = kInfinity;

 private:
  void onStart() override;
  void onFrame() override;
  ClipState* spin();

  // The spinning clip's state, found once and not by name in every frame. It lives as long as
  // its player; a new player or clip is looked up anew.
  ClipState* spin_ = nullptr;
  Ref<AnimationPlayer> spinPlayer_;
  Name spinClip_;
  bool stilled_ = false;  ///< out of sight, and its clip stopped
};

/// Shows the discs and hides the blades, or the reverse. Those that are gone are skipped.
void showAsDisc(bool disc, std::span<const Ref<Renderer>> discs,
                std::span<const Ref<Renderer>> blades);

}  // namespace skyrend
