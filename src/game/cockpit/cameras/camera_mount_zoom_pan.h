#pragma once

#include "engine/core.h"

namespace skyrend {

class CameraZoomPanTouchController;
class SimAircraft;

/// The look mount of every view: it turns by the look axes and by dragging, keeps an outside camera
/// out of the ground, and passes a pinch on to the shared field of view.
class CameraMountZoomPan final : public Component {
 public:
  static inline float telescopeHeadTurnSense = 1;  ///< lowered while the telescope is on

  Ref<SimAircraft> ref_simaircraft_for_tail_cam_only;  ///< its height limits the pitch
  Ref<Object> ref_for_spect_mode;                      ///< the spectated unit
  float OffsetX = 0, OffsetY = 0;                      ///< degrees, the pan at rest
  float x = 0, y = 0;                                  ///< degrees, the pan in pitch and yaw
  float maxX = 145, maxY = 3600;                       ///< degrees
  bool groundMode = false;                             ///< on a ground vehicle
  bool ignoreResetZoomPan = false;                     ///< keeps a gunner's aim
  bool ignoreZoomHeadTurnSense = false;                ///< turns as fast when zoomed in

  void ResetZoomPan();
  void SetXYRotation(Vec2 pan);

 private:
  void onStart() override;
  void onFrame() override;
  /// Names the vehicle whose mounts a double tap resets.
  void offerReset(CameraZoomPanTouchController& area) const;
  Vec2 pitchLimits() const;

  Ref<CameraZoomPanTouchController> touchArea_;
  std::optional<Vec3> rest_;  ///< Euler angles, once started
  float zoomGain_ = 1;
};

}  // namespace skyrend
