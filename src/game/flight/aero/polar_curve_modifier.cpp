/*
 * Each frame, turns the forward airspeed into a place in the two offset lists and writes the
 * blended values to the aircraft, whose surfaces add them to their coefficients.
 */
#include "game/flight/aero/polar_curve_modifier.h"

#include "engine/core.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {
namespace {

float offsetAt(const std::vector<float>& offsets, float place) {
  // Entries past the end count as 0, so the last offset fades out over one more step. At 25 km/h
  // the place is 2.5, halfway between entries 2 and 3.
  const auto entry = [&](std::size_t i) { return i < offsets.size() ? offsets[i] : 0; };
  const std::size_t below = std::max(floorToInt(place), 0);
  return blend(entry(below), entry(below + 1), place - static_cast<float>(below));
}

}  // namespace

COMPONENT(PolarCurveModifier, FIELDS(aircraft, cl_offsets, cd_offsets));

void PolarCurveModifier::onFrame() {
  constexpr float kKmhPerEntry = 10;
  const float place = aircraft->fwdAirspeed * kMpsToKmh / kKmhPerEntry;
  aircraft->airfoils_cl_offset = offsetAt(cl_offsets, place);
  aircraft->airfoils_cd_offset = offsetAt(cd_offsets, place);
}

}  // namespace skyrend
