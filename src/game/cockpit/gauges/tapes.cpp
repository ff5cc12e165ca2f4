/*
 * On each frame a gauge converts a flight quantity to the units printed on its strip, limits it to
 * the range of the scale and passes it to scrollTo, which turns it into a texture offset. A gauge
 * whose source is not set returns early, so its tape stays where it was.
 */
#include "game/cockpit/gauges/tapes.h"

#include "engine/render/renderer.h"
#include "game/cockpit/gauges/gmeter.h"
#include "game/cockpit/gauges/needle.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_atmosphere.h"

namespace skyrend {

COMPONENT(Tape, FIELDS(objTape, isScrollY, scrollFactor_per_dash, unit_per_dash, uv_X, uv_Y));

// With the defaults a reading of 500 gives 500 * -0.04 / 100 = -0.2 of the texture. unit_per_dash
// must not be zero.
void Tape::scrollTo(float reading) {
  (isScrollY ? uv_Y : uv_X) = reading * scrollFactor_per_dash / unit_per_dash;
  if (objTape) objTape->ownMaterial().setTextureOffset("_MainTex", {uv_X, uv_Y});
}

COMPONENT(ALT_TAPE_UV, BASE(Tape), FIELDS(aircraft, convertFactor, max_conv_ALT, converted_alt));

void ALT_TAPE_UV::onFrame() {
  if (!aircraft) return;
  converted_alt = std::min(aircraft->altitude * convertFactor, max_conv_ALT);
  scrollTo(converted_alt);
}

COMPONENT(ASI_TAPE_UV, BASE(Tape),
          FIELDS(aircraft, convertionFactor, minimumSpd, maxSpd, air_speed));

void ASI_TAPE_UV::onFrame() {
  if (!aircraft || !aircraft->atm) return;
  air_speed = std::min(convertionFactor * aircraft->fwdAirspeed * aircraft->atm->density, maxSpd);
  // The strip starts at minimumSpd: with a minimum of 40, a reading of 100 scrolls by 60 and
  // slower ones rest at zero.
  scrollTo(std::max(air_speed - minimumSpd, 0.f));
}

COMPONENT(VSI_TAPE, BASE(Tape), FIELDS(aircraft, renTape, convFactor, min, max, vs));

void VSI_TAPE::onFrame() {
  if (!aircraft) return;
  if (renTape) objTape = renTape;
  vs = clamp(aircraft->verticalSpeed * convFactor, min, max);
  scrollTo(vs);
}

COMPONENT(Gmeter_TAPE, BASE(Tape), FIELDS(gMeter, min, max, gLoad));

void Gmeter_TAPE::onFrame() {
  if (!gMeter) return;
  // The last gLoad feeds the blend, so clamping the stored value makes smoothing resume from the
  // limit.
  gLoad = clamp(blend(gLoad, gMeter->GLoad, Clock::delta()), min, max);
  scrollTo(gLoad);
}

}  // namespace skyrend
