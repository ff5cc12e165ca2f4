#pragma once

#include "engine/scene/component.h"

namespace skyrend {

class AnimationMixer;
class SimAircraft;

/// A canopy that begins open, and closes by itself once the aircraft is rolling.
class SimAutoCanopy final : public Component {
 public:
  Ref<AnimationMixer> aniMixer;
  Ref<AnimationMixer> aniMixer2;  ///< optional
  Ref<SimAircraft> acf;           ///< without it, it only obeys messages
  bool isAI = false;
  bool isRemote = false;
  float canopyLimitSpeed = 15;     ///< m/s over the ground
  float canopyOpenCloseSpeed = 3;  ///< the clip's speed, and the seconds until it counts as shut

  bool canopyOpen = true;    ///< as commanded
  bool isCanopyOpen = true;  ///< as heard from inside

  void SetAIAircraft() { isAI = true; }
  void SetRemoteMode() { isRemote = true; }
  void OpenCanopy();
  void CloseCanopy();
  void InitialStateSync();

 private:
  void onStart() override;
  void SlowUpdate();
  void DelayCloseCanopy() { setHeardOpen(false); }
  void slide(bool open);
  void setHeardOpen(bool open);

  float aircraftGNDSpd = 0;  ///< m/s at the last check
};

}  // namespace skyrend
