#pragma once

// What every camera of a battle carries.

#include "engine/core.h"
#include "game/core/settings/camera_layer_culling.h"
#include "game/core/settings/view_zoom.h"

namespace skyrend {

class Camera;

/// Switches its camera and its ears on and off, and keeps the scene quiet while it loads.
class CameraController final : public Component {
 public:
  Ref<Object> VRController;  ///< stands in for the camera in the headset distribution

  void EnableCamera() { setOn(true); }
  void DisableCamera() { setOn(false); }

 private:
  void onCreate() override;
  void SlowStart();
  void setOn(bool on);
};

/// Gives its camera the zoom that all views share.
class CameraZoomController final : public Component, public ViewZoom {
 public:
  Ref<Camera> childCamera, childCamera1;  ///< optional; they zoom along
  bool allowResetZoom = true;

  void ResetZoom();

 private:
  void onStart() override;
  void onFrame() override;
};

/// Replaces the zoom's default and limits when asked.
class OverrideDefaultFOV final : public Component {
 public:
  float overrideFOV = 20, overrideMaxFOV = 100, overrideMinFOV = 20;  ///< degrees

  void overRideFOV();
};

/// Glues its object to the mount point of that tag, so that a camera outlives the vehicles it
/// rides.
class CameraMountScript final : public Component {
 public:
  Ref<Object> mountPoint;
  Name mountPointTag = "CamMount1";
  bool delayMode = true;  ///< follows in the physics step instead of the frame

  void mount_pos();
  void mount_rot();

 private:
  void onStep() override;
  void onFrame() override;
};

}  // namespace skyrend
