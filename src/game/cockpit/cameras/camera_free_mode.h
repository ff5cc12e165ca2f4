#pragma once

#include "engine/core.h"

namespace skyrend {

class AudioSource;
class CameraMountScript;
class SmoothFollowCSharp;

/// Takes over a camera whose unit has vanished: it climbs away, watching the place, in the wind.
class CameraFreeMode final : public Component {
 public:
  static inline float zoomOutRange_Factor = 1;  ///< set by the control mode

  float zoomOutRange = 500;  ///< m
  Ref<CameraMountScript> mountScript;
  Ref<SmoothFollowCSharp> smoothFollow;
  Ref<AudioSource> wind;  ///< optional; heard while it has taken over
  float windVolume = 0.7f;
  bool _status = false;  ///< it has taken over

 private:
  void onStart() override;
  void onFrame() override;
  void SlowUpdate();
  bool hasUnit() const;
  void blowWind();

  Ref<Object> place_;  ///< a root, so that it shifts with the origin
  Vec3 offset_;        ///< m
};

}  // namespace skyrend
