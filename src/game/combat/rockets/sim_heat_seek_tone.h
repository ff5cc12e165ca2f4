#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core.h"

namespace skyrend {

class SimRadar;

/// The seeker head on the rail: locks the nearest target seen from behind, tells the missiles, and
/// lets the pilot hear it.
class SimHeatSeekTone final : public Component {
 public:
  Ref<SimRadar> radar;
  float distance = 0;  ///< m to the locked target; the radar's range without one
  Ref<Object> lockedTarget;
  Ref<Object> heatSeekMissiles;  ///< the missiles lie below these
  std::vector<Ref<Object>> heatSeekMissiles2;
  AudioClipPtr seekTone, lockTone;
  bool setTarget = false;  ///< a target has been announced

  void RadarUpdate();

 private:
  void onFrame() override;
  void announce(Name message, Arguments args);

  Ref<Object> announced_;
};

}  // namespace skyrend
