/*
 * Turns altitude and airspeed from the flight state into needle angles and, outside realistic
 * play, into screen text. Both instruments finish their set-up in SlowStart(), three seconds after
 * start, when they look up the touch control panel that holds the texts. The airspeed indicator
 * also decides each frame whether the shared stall warning shows.
 */
#include "game/cockpit/gauges/air_data.h"

#include "engine/ui/text.h"
#include "game/cockpit/controls/advanced_touch_control_controller.h"
#include "game/cockpit/gauges/needle.h"
#include "game/cockpit/gauges/text_stall_controller.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/show.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {
namespace {

constexpr float kStartDelay = 3;           // s
constexpr float kStallMargin = 0.5f;       // degrees of angle of attack
constexpr float kLowestStallWarning = 25;  // m above the ground; a landing is no stall

}  // namespace

COMPONENT(ALT,
          FIELDS(aircraft, indicator0000, indicator000, indicator00, isReverse, RotateAxis,
                 convertFactor, displayConvertFactor, unit, alt),
          MESSAGES(SlowStart));

void ALT::onStart() { callAfter("SlowStart", kStartDelay); }

void ALT::SlowStart() {
  if (const auto panel = AdvancedTouchControlController::find()) {
    txtAlt = panel->textALT;
    if (panel->textALTUnit) panel->textALTUnit->setText(unit);
    // The readout is hidden in realistic play, and onFrame() then leaves its text alone.
    if (playingRealistic()) show(txtAlt, false);
  }
  org00 = restAngles(indicator00);
  org000 = restAngles(indicator000);
  org0000 = restAngles(indicator0000);
}

void ALT::onFrame() {
  if (!aircraft) return;
  alt = aircraft->altitude * convertFactor;
  // At 1500 units the fastest needle has turned 540 degrees, the next 54 and the slowest 5.4. The
  // angles are negated unless isReverse is set.
  const auto angle = [this](float perTurn) { return negatedIf(!isReverse, 360 * alt / perTurn); };
  turnPart(indicator00, org00, RotateAxis, angle(1000));
  turnPart(indicator000, org000, RotateAxis, angle(10000));
  turnPart(indicator0000, org0000, RotateAxis, angle(100000));
  if (txtAlt && !playingRealistic())
    txtAlt->setText(toText(roundToInt(alt * displayConvertFactor)));
}

COMPONENT(ASI, BASE(TableGauge),
          FIELDS(aircraft, speedTable, convertionFactor, unit, showExtraASIDisplay, speed),
          MESSAGES(SlowStart, Explode, PilotEjected));

void ASI::onStart() { callAfter("SlowStart", kStartDelay); }

void ASI::SlowStart() {
  // If there is no aircraft at this moment, started_ stays false and the gauge remains idle, even
  // if one is assigned later.
  if (!aircraft) return;
  started_ = true;
  top_speed_ms = aircraft->topSpeed_ms;
  // onStart() is overridden to wait, so the base class is set up here. started_ keeps onFrame()
  // from using the table before then.
  TableGauge::onStart();
  advancedTouchControl = AdvancedTouchControlController::find();
  if (!advancedTouchControl) return;
  const AdvancedTouchControlController& panel = *advancedTouchControl;
  show(panel.rawASIDisplay, showExtraASIDisplay);
  txtSpd = panel.textSPEED;
  if (panel.textSPEEDUnit) panel.textSPEEDUnit->setText(unit);
  if (playingRealistic()) show(panel.infoPanelSPEED, false);
}

void ASI::onFrame() {
  if (!started_ || !aircraft) return;
  const SimAircraft& state = *aircraft;
  speed = state.fwdIndicatedAirspeed * convertionFactor;
  point(speed);
  // Realistic play ends here, so the needle moves but neither the stall warning nor the readout is
  // updated.
  if (playingRealistic()) return;

  // Either sign is enough. With a maxAOA of 15, an alpha of 14.6 leaves 0.4 degrees and counts as
  // stalling at any speed.
  const bool stalling =
      state.maxAOA - state.alpha < kStallMargin || state.fwdAirspeed < state.stallSpeed;
  // Assigned every frame, so the warning also goes away by itself. Height limits only the warning:
  // near the ground the text below still turns red.
  TextStallController::show = flown_ && stalling && state.altitudeAGL > kLowestStallWarning;
  if (!txtSpd) return;
  txtSpd->setText(toText(roundToInt(speed)));
  txtSpd->color =
      stalling || state.fwdIndicatedAirspeed >= top_speed_ms ? colors::kRed : colors::kGreen;
}

// Nothing sets flown_ again, so the warning stays off for the rest of this gauge's life. It is
// also cleared at once, without waiting for onFrame().
void ASI::leftUnflown() {
  flown_ = false;
  TextStallController::show = false;
}

void ASI::onDestroy() {
  // The display belongs to the panel and not to this gauge, so it has to be hidden explicitly.
  if (advancedTouchControl) show(advancedTouchControl->rawASIDisplay, false);
}

}  // namespace skyrend
