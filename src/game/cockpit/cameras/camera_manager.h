#pragma once

#include "engine/core.h"

namespace skyrend {

class CameraController;
class Picture;

/// Switches between the views of the player's vehicle. It sits on the object tagged "CamManager".
class CameraManager final : public Component {
 public:
  static constexpr int kCockpit = 0, kOutside = 1, kFlyBy = -1;

  static inline bool force_white_recile_on = false;  ///< also in the cockpit view, for gunners

  // In metres, for the cockpit, outside and cinematic views, at quality levels 2 to 5.
  std::vector<int> shadowDistance_simple, shadowDistance_good;
  std::vector<int> shadowDistance_beautiful, shadowDistance_fantastic;
  std::vector<Ref<CameraController>> cameraControllers;  ///< by slot
  Ref<CameraController> cineviewController;
  int index = kCockpit;
  /// Hidden while a cinematic view runs under the no-outside-view rule.
  std::vector<Ref<Object>> HUD_DisableOutSideRealistic;
  Ref<Picture> white_gun_rectile;

  void ActiveCamera(int slot);
  void TouchTap(const std::string& source);
  void ActiveShadow(int slot);
  /// With a negative slot the cinematic rig is the one that is spared.
  void DisableAllCamera(int exceptSlot);
  void ResetViewAllCamera();
  void ShakeCameraInOneSecond(float magnitude);
  void MuteAllCamera(int setting);

 private:
  void onStart() override;
  void onFrame() override;
  void nextView();
  void startCinematic(int mode);
};

}  // namespace skyrend
