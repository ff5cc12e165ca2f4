#pragma once

#include "engine/core.h"

namespace skyrend {

class Camera;
class Material;
class Renderer;
class WeaponDrop;
class WeaponsManager;

/// Steers a dropped store to the point that the targeting pod designated.
class SimTVGuided final : public Component {
 public:
  Ref<Camera> guideCamera;  ///< in its nose
  Ref<Object> goTGP;
  Ref<Object> tTarget;
  float minSpeed = 50;  ///< m/s; any slower and the fins do nothing
  bool isFired = false;
  float manuFactor = 4;  ///< of the remaining angle, a second

  void Fire() { isFired = true; }
  void ActivateGuide();
  void DeActivateGuide();
  void SetTGPController(Ref<Object> pod) { goTGP = pod; }
  void SetTGPTarget(Ref<Object> target);

 private:
  void onStep() override;
  void onDestroy() override;
};

/// The targeting pod: feeds the cockpit's screen, and at each press of the trigger designates the
/// point that it looks at. It is then spent until that store has ended.
class SimTV_TGP final : public Component {
 public:
  LayerMask targetLayers = kAllLayers;
  Ref<Camera> guideCamera;
  Ref<Object> goWeaponRack;
  Ref<WeaponsManager> weaponManager;
  int selectWeaponIndex = 0;
  Ref<Renderer> tvScreen;
  std::shared_ptr<Material> TVoff_material, TVon_material;
  float range = 200000;  ///< m
  Ref<WeaponDrop> weaponDropManager;
  bool act = true;

  void Trigger();
  void ActivateCamera() { act = true; }
  void DeActivateCamera() { act = false; }

 private:
  void onStart() override;
  void onFrame() override;

  void SlowStart();
  void designate();

  float lastTrigger_ = -kInfinity;  ///< s
};

}  // namespace skyrend
