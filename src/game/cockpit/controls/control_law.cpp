/*
 * Scales tilt into a limited command and eases the rudder towards the pedals.
 */
#include "game/cockpit/controls/control_law.h"

#include "engine/core.h"
#include "game/core/settings/global_input.h"

namespace skyrend {

constexpr float kRudderResponse = 10 * Clock::kStep;  // of the gap, each frame

float tiltCommand(float tilt, float axisSense) {
  // With sensitivities of 1 and 3, 0.5 g gives 0.6, and 1 g gives 1.2, held at 1.
  return clamp(tilt * GlobalInput::accelInputSense * kControlSense * axisSense, -1, 1);
}

float followPedals(float rudder, float pedals) {
  return blend(rudder, pedals * GlobalInput::inputRudSense, kRudderResponse);
}

std::string percentText(float fraction) { return toText(roundToInt(fraction * 100)) + "%"; }

}  // namespace skyrend
