/*
 * Each frame sets the antenna's roll against the aircraft's bank, up to radarMaxBank, and its
 * pitch to FixPitchAngle, which RadarModeController changes with the mode.
 */
#include "game/cockpit/sensors/radar_gyros_stablizer.h"

#include "game/flight/sim_aircraft.h"

namespace skyrend {

COMPONENT(RadarGyrosStablizer, FIELDS(aircraft, radarMaxBank, FixPitchAngle, isRadarBankReverse));

void RadarGyrosStablizer::onFrame() {
  const float bank = clamp(aircraft->bankAngle, -radarMaxBank, radarMaxBank);
  object().setLocalEuler({FixPitchAngle, 0, isRadarBankReverse ? bank : -bank});
}

}  // namespace skyrend
