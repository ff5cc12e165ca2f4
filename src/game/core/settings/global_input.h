#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// The control settings, and as a component the panel that edits them.
class GlobalInput final : public Component {
 public:
  // Sensitivities. A negative one inverts its axis.
  static inline float inputAilSense = 1;
  static inline float inputEleSense = 1;
  static inline float inputRudSense = 1;
  static inline float inputThrottleSense = 1;
  static inline float inputHeadYawSense = 1;
  static inline float inputHeadPitchSense = 1;
  static inline float inputLookZoomSense = 1;

  // Not stored: set by the vehicle or the battle.
  static inline float accelInputSense = 3;  ///< the gain of tilting
  static inline float heliStabConstant = 1;
  static inline float jetEngineStartTimeFactor = 0.1f;
  static inline float soundInsideDuct = 0.05f;  ///< of the engine's sound, under a closed canopy
  static inline bool isCanopyOpen = true;
  static inline bool easyFlightModel = false;

  static void _LoadSettings();
  static void _LoadDefault();
};

}  // namespace skyrend
