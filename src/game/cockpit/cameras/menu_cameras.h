#pragma once

// The cameras of the screens around the flying: battle panels, the tactical map and the hangar.

#include "engine/core.h"
#include "game/core/controls/cover_switches.h"

namespace skyrend {

class Camera;
class UITestPointerOver;

/// Slides the panel camera along a row of stops.
class CameraMover final : public Component {
 public:
  std::vector<Ref<Object>> positions;
  float smooth = 50;  ///< 1/s
  int currentIndex = 0;

  void SetCurrentPos(int index);
  int GetCurrentPos() const { return currentIndex; }
  void NextPosition();
  /// Back to where SetLastPos left from, or else one stop.
  void PrevPosition();
  void SetLastPos();

 private:
  void onStart() override;
  void onFrame() override;
  int lastIndex() const { return static_cast<int>(positions.size()) - 1; }

  Vec3 goal_;
  std::optional<int> remembered_;
};

/// Drags the map's camera with one finger.
class TranslateCamera final : public Component {
 public:
  std::vector<Ref<UITestPointerOver>> uiPointerOvers;  ///< where a drag may start
  float translateSpeed = 1;                            ///< units for a drag across the screen
  bool isDragging = false;

  /// Glides there until the player drags.
  void TranslateToPosition(Vec3 position) { goal_ = position; }

 private:
  void onFrame() override;

  std::optional<Vec3> goal_;
};

/// Zooms a camera by a pinch, or by the mouse wheel.
class PinchZoom final : public Component {
 public:
  std::vector<Ref<UITestPointerOver>> uiPointerOvers;  ///< where it may start; none is anywhere
  Ref<Camera> fovCamera;                               ///< its own unless given
  float perspectiveZoomSpeed = 0.2f;                   ///< degrees per pixel
  float orthoZoomSpeed = 350;
  float minZoom = 10, maxZoom = 60;  ///< degrees
  bool isDragging = false;

  /// Glides to that size until the player pinches.
  void ZoomToOrthoSize(float size) { goal_ = size; }

 private:
  void onFrame() override;

  std::optional<float> goal_;
};

/// Turns the hangar's camera by dragging.
class RotateCamera final : public Component {
 public:
  float rotateSpeed = 0.2f;            ///< degrees per pixel
  float minAngle = -5, maxAngle = 90;  ///< degrees of pitch
  float yRotate = 0;                   ///< degrees of pitch
  float xRotate = 0;                   ///< degrees of yaw

 private:
  void onFrame() override;
};

/// Freezes the hangar's camera while a panel, the chat or the message box is in front.
class DisableCameraMovement final : public Component, public CameraCover {
 public:
  Ref<RotateCamera> rotateScript;
  Ref<PinchZoom> pinchScript;
  Ref<Object> UnclickablePanel, chatUIPanel;

 private:
  void onFrame() override;
};

}  // namespace skyrend
