#pragma once

#include "engine/core.h"
#include "engine/render/visibility.h"
#include "game/core/settings/rear_view_mirror.h"

namespace skyrend {

class Material;
class Renderer;

/// Jitters its camera, ever less, for a number of frames.
class cameraShaking final : public Component {
 public:
  float magnitude = 0;  ///< m
  float counter = 0;    ///< frames left
  float vibFreq = 30;   ///< frames that count as a second

  /// The longer, the harder.
  void ShakeCamera(float frames) { shake(frames / 10000, frames); }
  void ShakeCameraInOneSecond(float strength) { shake(strength, vibFreq); }
  void ShakeCameraIn3Second(float strength) { shake(strength, 3 * vibFreq); }

 private:
  void onStart() override { rest_ = object().localPosition(); }
  void onFrame() override;
  void shake(float strength, float frames);

  Vec3 rest_;
  RandomStream random_;
};

/// Has its camera see by amplified light.
class NightVision final : public Component {
 public:
  bool bright = true;
  float brightness = 2;

 private:
  void onEnable() override;
  void onDisable() override;
  void onLateFrame() override;
};

/// On a mirror's camera, which sleeps until the mirror is seen, and for good with simplified
/// graphics.
class RearViewMirrorController final : public Component {
 private:
  void onCreate() override { object().setActive(false); }
  void onEnable() override;
};

/// On the mirror's glass.
class RearViewMirrorTurnOnOff final : public RearViewMirror, public VisibilityListener {
 public:
  Ref<Object> rearViewCamera;
  std::shared_ptr<Material> mirrorOffRenderMat;

  void OnBecameVisible();

 private:
  void onStart() override;
  void onBecameVisible() override { OnBecameVisible(); }
  void onBecameInvisible() override;

  std::shared_ptr<Material> reflection_;
};

/// On a camera that feeds an on-screen copy of a cockpit display, for the outside view.
class OUTSIDE_SCR_control final : public Component {
 public:
  std::string UIdisplayName = "displayRWR";
  bool auto_off_If_Inside = true;

  void PilotEjected() { object().destroy(); }
  void DisableCameras();
  void EnableCameras();

 private:
  void onStart() override;
  void onDestroy() override;
  void SlowUpdate();

  Ref<Renderer> display_;
  bool wasEnabled_ = false;
};

}  // namespace skyrend
