/*
 * Moves the symbols of a cockpit sight by setting local positions and angles from flight data. The
 * four components do not call each other: the gyro reticle and the ring of diamonds read a range
 * display, the spinner turns by its own tick, and the bars follow the autopilot's stick.
 */
#include "game/cockpit/hud/sight_parts.h"

#include "game/cockpit/sensors/sim_range_display.h"
#include "game/core/global.h"
#include "game/core/settings/global_input.h"
#include "game/core/settings/global_network.h"
#include "game/core/show.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/flight/sim_plane_auto_pilot.h"

namespace skyrend {

constexpr float kGyroResponse = 2.5f * Clock::kStep;  // of the gap, each frame
constexpr float kSpinStep = 18;                       // degrees

COMPONENT(GyroGunsight, FIELDS(aircraft, rangeDisplay, targetDistance, limit, centerOffset,
                               compuFactor, multiply, pilotEyeToGunsightDist, codeVersion));
COMPONENT(GunsightRangeProjector, FIELDS(rangeDisplay, diamonds, rangeFactor));
COMPONENT(RectileSpinner, FIELDS(tDiamondRoot, angle), MESSAGES(FastUpdate));
COMPONENT(SimHUDPitchBank_bar_controller,
          FIELDS(planeAutoPilot, tPitchBar, tBankBar, pitch_move_factor, bank_move_factor));

void GyroGunsight::onFrame() {
  if (!GlobalNetwork::isNoOutsideView) return;
  if (rangeDisplay) targetDistance = rangeDisplay->distance;
  const float reach = limit * multiply;
  // The lead is limited before the centre offset is added, so the offset does not use up the
  // reach. The sum is taken from the rest position, so it cannot pile up over frames.
  const Vec2 offset = glm::clamp(lead(), -reach, reach) + centerOffset * multiply;
  object().setLocalPosition(
      blend(object().localPosition(), rest_ + Vec3(offset, 0), kGyroResponse));
}

Vec2 GyroGunsight::lead() const {
  const Vec2 turn(-aircraft->vFuseAngularLocal.y, aircraft->vFuseAngularLocal.x);
  if (codeVersion == 0) return turn * compuFactor * targetDistance * multiply;
  if (codeVersion != 1) return {};
  // Range over bullet speed is the time of flight, and turn rate times that is the lead angle. At
  // 0.1 rad/s and 1 s it shifts the reticle by about 0.065 m on the glass.
  return glm::tan(turn * targetDistance / Global::bulletVelocity) * pilotEyeToGunsightDist;
}

void GunsightRangeProjector::onFrame() {
  if (GlobalInput::easyFlightModel || rangeDisplay->radarRange <= 0) return;
  // All diamonds get the same local position, so the ring's shape comes from how their parents are
  // turned.
  for (const Ref<Object> diamond : diamonds) {
    diamond->setLocalPosition(kUp * rangeFactor / rangeDisplay->distance);
  }
}

void RectileSpinner::FastUpdate() {
  angle = wrap(angle + kSpinStep, 360);
  tDiamondRoot->setLocalEuler({0, 0, angle});
}

void SimHUDPitchBank_bar_controller::onFrame() {
  const bool engaged = planeAutoPilot && planeAutoPilot->activate_auto_pilot;
  // Done before the return, so that the bars vanish when the autopilot lets go.
  show(tPitchBar, engaged);
  show(tBankBar, engaged);
  if (!engaged) return;
  const auto stick = planeAutoPilot->get<SimAircraftControl>();
  tPitchBar->setLocalPosition(kUp * -stick->inputEle * pitch_move_factor);
  if (tBankBar) tBankBar->setLocalPosition(kRight * stick->inputAil * bank_move_factor);
}

}  // namespace skyrend
