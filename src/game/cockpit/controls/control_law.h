#pragma once

// How tilt and pedals become control values, for both kinds of on-screen controls.

#include <string>

namespace skyrend {

/// Full deflection takes about 0.83 g of tilt at the default sensitivities.
inline constexpr float kControlSense = 0.4f;

/// -1 to 1, from the tilt in g and the player's sensitivity for that axis.
float tiltCommand(float tilt, float axisSense);
/// The rudder one frame later, on its way to where the pedals are.
float followPedals(float rudder, float pedals);
/// "50%" for 0.5.
std::string percentText(float fraction);

}  // namespace skyrend
