#pragma once

#include "engine/core.h"
#include "engine/input/input.h"

namespace skyrend {

class Camera;

/// Hands the first two fingers to the 3D controls in front of the GUI cameras. A finger keeps the
/// control that it first touched until it is lifted.
class TouchInput final : public Component {
 public:
  static constexpr int touchLimit = 2;

  struct TouchPoint {
    Vec2 pos2;  ///< pixels
    Vec3 pos3;  ///< on the camera's near plane
    bool active = false;
  };

  Ref<Camera> firstCamera;
  Ref<Camera> secondCamera;  ///< tried when a press finds nothing before the first
  float RayLen = 1;
  std::array<TouchPoint, touchLimit> touchPoints;
  int touchCount = 0;  ///< fingers that were down as this frame began

  void swapCamera() { std::swap(firstCamera, secondCamera); }

 private:
  void onStart() override { camera_ = firstCamera; }
  void onFrame() override;
  void onDisable() override;
  void dispatch(const Touch& touch);
  bool forward(const Touch& touch, const Camera& camera, Name message);
  void cancelFinger(int id);

  std::array<Ref<Object>, touchLimit> captured_;
  Ref<Camera> camera_;
};

}  // namespace skyrend
