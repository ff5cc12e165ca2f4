/*
 * Turns clock needles by the global time of day, counts up a minutes and seconds readout, and
 * switches the cockpit and taxi lights by the hour. The needles move each frame from rest angles
 * saved at the start, while the readout and the lights change only when their repeating SlowUpdate
 * message arrives.
 */
#include "game/cockpit/gauges/clocks.h"

#include <fmt/format.h>

#include "engine/render/light.h"
#include "engine/render/text_mesh.h"
#include "game/cockpit/gauges/needle.h"
#include "game/core/global.h"
#include "game/core/show.h"
#include "game/core/vehicle/gear_state.h"
#include "game/flight/systems/sim_landing_gear.h"

namespace skyrend {
namespace {

constexpr float kLightPeriod = 5;  // s

}  // namespace

COMPONENT(CLOCK,
          FIELDS(tHourNeedle, tMinNeedle, clockType, RotateAxis, isReverse, angle_hour, angle_min));

void CLOCK::onStart() {
  org_hour = restAngles(tHourNeedle);
  org_min = restAngles(tMinNeedle);
}

void CLOCK::onFrame() {
  // At 15 hours on a 12-hour dial this is 450 degrees, the same place as 90, so no wrapping is
  // needed.
  angle_hour = negatedIf(isReverse, GlobalDayNight::timeOfDay / clockType * 360);
  angle_min = negatedIf(isReverse, GlobalDayNight::timeOfDay_min / 60 * 360);
  turnPart(tHourNeedle, org_hour, RotateAxis, angle_hour);
  turnPart(tMinNeedle, org_min, RotateAxis, angle_min);
}

COMPONENT(Chronometer, FIELDS(textLCD, maximumTimeInSecond, updatePeriod, time),
          MESSAGES(SlowUpdate));

void Chronometer::SlowUpdate() {
  if (textLCD) textLCD->text = fmt::format("{:02}:{:02}", time / 60, time % 60);
  // The maximum itself is still shown before the count restarts: 14400 reads 240:00.
  if (++time > maximumTimeInSecond) time = 0;
}

COMPONENT(CockpitLightController,
          FIELDS(cockpitLight, taxLight, simLandingGear, stateObseverController, panelMaterial),
          MESSAGES(SlowUpdate));

void CockpitLightController::onStart() { repeat("SlowUpdate", 0, kLightPeriod); }

void CockpitLightController::SlowUpdate() {
  // The dark hours run across midnight, so either test is enough.
  const bool dark = GlobalDayNight::timeOfDay >= GlobalDayNight::timeNight_start ||
                    GlobalDayNight::timeOfDay <= GlobalDayNight::timeNoon_start;
  show(cockpitLight, dark);
  if (cockpitLight && panelMaterial)
    panelMaterial->setColor("_Color", dark ? colors::kWhite : colors::kGrey);
  show(taxLight, dark && gearIsDown());
}

bool CockpitLightController::gearIsDown() const {
  if (simLandingGear) return simLandingGear->isGearDown;
  // With neither source the gear counts as down.
  return !stateObseverController || !stateObseverController->gearIsUp();
}

}  // namespace skyrend
