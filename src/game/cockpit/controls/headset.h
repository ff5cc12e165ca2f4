#pragma once

// Adaptations for a standalone headset. The first three act only in that distribution.

#include "engine/core.h"

namespace skyrend {

bool isHeadsetBuild();

class HeadsetAutoDisableScroll final : public Component {
 private:
  void onStart() override;
};

/// Swaps two sets of objects shortly after it is enabled.
class HeadsetDisableObjects final : public Component {
 public:
  std::vector<Ref<Object>> thingsToDisable, thingsToEnable;

 private:
  void onEnable() override;
  void LateOnEnable();
};

/// Shrinks a piece of the UI in battle.
class HeadsetUIHalfSize final : public Component {
 private:
  void onStart() override;
};

/// Lays a cursor on whatever the player gazes at.
class HeadsetCursorPositioning final : public Component {
 public:
  Ref<Object> tRaycast, tPointer;
  LayerMask hitLayers = 0;
  float rayDistance = 1;  ///< m
  float cursorScale = 1;  ///< at 1 m

 private:
  void onFrame() override;
};

/// Walks a character with the headset controller's touchpad.
class HeadsetCharacterController final : public Component {
 public:
  float speed = 3;           ///< m/s
  float rotateSpeed = 0.5f;  ///< degrees a frame
  float deadZoneTouchPad = 0.25f;
  float gravity = 10;  ///< m/s²
  Vec2 primaryTouchpad;

 private:
  void onFrame() override;

  Vec3 velocity_;
};

}  // namespace skyrend
