#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

class SimAircraft;
class SimAircraftControl;

/// Holds a helicopter's height, heading and pitch, and works against sideways drift.
class SimHeliAutoPilot final : public Component {
 public:
  Ref<SimAircraft> simAircraft;
  Ref<SimAircraftControl> simAircraftControl;
  bool activate = false;
  float setAGL = 0;         ///< m, above the sea despite its name
  float setPitchAngle = 0;  ///< degrees
  float setHeading = 0;     ///< degrees
  Vec3 posTarget;           ///< a place to face instead, unless zero

  float gainThrottle = 1;
  float gainRoll = 0.01f;
  float gainYaw = 0.01f;
  float limitCyclicControl = 1;
  float limitThrottleMax = 1;
  float limitThrottleMin = 0;
  float limitYaw = 0.25f;
  float limitPitchAngle = 30;  ///< degrees nose down
  float APhoverAirspeed = 20;  ///< m/s: engaged slower than this, it hovers

  void StartAutoPilot();
  void StopAutoPilot() { activate = false; }
  void TouchTap(const std::string& source);

 private:
  void onStart() override;
  void onFrame() override;
  float headingError();  ///< degrees to the right of the wanted heading

  Ref<Object> tHeadingRef;
};

}  // namespace skyrend
