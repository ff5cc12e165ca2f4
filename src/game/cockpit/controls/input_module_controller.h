#pragma once

#include "engine/core.h"

namespace skyrend {

class TextMesh;
class TouchReceiver;

/// The control values of the 3D touch controls: uncalibrated tilt, and two dragged knobs where the
/// scene has them. A gamepad freezes them.
class InputModuleController final : public Component {
 public:
  static inline float aileronControl = 0, elevatorControl = 0, rudderControl = 0;  ///< -1 to 1
  static inline float throttleControl = 0;                                         ///< 0 to 1

 private:
  void onStart() override;
  void onFrame() override;
  void onLateFrame() override;

  Ref<TouchReceiver> rudder_, throttle_;
  Ref<TextMesh> throttleText_;
};

}  // namespace skyrend
