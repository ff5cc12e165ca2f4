#pragma once

#include "engine/core.h"

namespace skyrend {

class UITestPointerOver;

/// The screen area on which one finger looks around, two zoom, and a double tap looks ahead again.
class CameraZoomPanTouchController final : public Component {
 public:
  Ref<UITestPointerOver> pointOver;
  float rotateSpeed = 200;            ///< degrees for a drag up the screen; twice that across it
  float zoomSpeed = -30;              ///< degrees for a spread of the screen's height
  Ref<Object> cameraMountController;  ///< gets "ResetZoomPan" at a double tap
  Vec2 AdjDelta;                      ///< degrees, this frame's pan
  float zoomMagnitude = 0;            ///< degrees by which this frame narrows the view
  bool isLocking = false;             ///< the finger left after a pinch does not pan yet

  void Pt_Down();
  void Pt_Up();
  void UnlockPan() { isLocking = false; }

 private:
  void onStart() override;
  void onFrame() override;
  void onDisable() override;

  double lastPress_ = -kInfinity;  ///< s
};

}  // namespace skyrend
