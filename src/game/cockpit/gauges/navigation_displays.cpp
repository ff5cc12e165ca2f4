/*
 * Fills a GPS readout, scrolls a moving map and draws plain flight data on the screen. The first
 * two work on a repeating SlowUpdate message, the last whenever the overlay is drawn. The map and
 * the drawn height are measured from the object tagged SeaLevel, while the GPS compares scene
 * positions directly.
 */
#include "game/cockpit/gauges/navigation_displays.h"

#include <fmt/format.h>

#include "engine/physics/body.h"
#include "engine/render/overlay.h"
#include "engine/render/text_mesh.h"
#include "game/cockpit/gauges/needle.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {
namespace {

/// Whole degrees clockwise from +z, 0 to 359.
float bearingOf(Vec3 direction) { return wrap(roundEven(atan2Deg(direction.x, direction.z)), 360); }

std::string threeDigits(float degrees) { return fmt::format("{:03}", roundToInt(degrees)); }

}  // namespace

COMPONENT(GPSsimple,
          FIELDS(aircraft, turnPoints, curTPIndex, textTrack, textTP, textDist, textBrg,
                 updatePeriod, trk, dist, brg),
          MESSAGES(SlowUpdate));

void GPSsimple::onStart() {
  repeat("SlowUpdate", 0, updatePeriod);
  // The home point replaces entry 0, so an empty list stays empty.
  if (const auto home = Scene::findTagged("wpHome"); home && !turnPoints.empty())
    turnPoints[0] = home;
}

void GPSsimple::SlowUpdate() {
  if (!aircraft || !aircraft->myRigid) return;
  // Rounding comes before wrapping, so 359.6 degrees reads 000 and not 360.
  trk = bearingOf(aircraft->myRigid->velocity);
  textTrack->text = threeDigits(trk);
  // A negative index becomes a huge one here and fails the range test below, which leaves the turn
  // point's old texts standing.
  const auto index = static_cast<std::size_t>(curTPIndex);
  if (turnPoints.empty()) {
    textTP->text = "__________";
    textDist->text = "____";
    textBrg->text = "___";
  } else if (index < turnPoints.size() && turnPoints[index]) {
    showTurnPoint(*turnPoints[index]);
  }
}

void GPSsimple::showTurnPoint(const Object& point) {
  dist = distance(aircraft->object().position(), point.position());
  // Measured in the display's own frame, so 90 means to the right, whatever the heading.
  brg = bearingOf(object().directionToLocal(point.position() - object().position()));
  textTP->text = point.name();
  // 5000 m is 2.6998 nautical miles; times 10 that rounds to 27, and shows as 2.7.
  textDist->text = " " + toText(roundEven(dist * kMetresToNauticalMiles * 10) / 10, 1);
  textBrg->text = threeDigits(brg);
}

COMPONENT(TextureMapScroller, FIELDS(aircraft), MESSAGES(SlowUpdate));

void TextureMapScroller::SlowUpdate() {
  if (aircraft) scrollMap(object(), object(), *aircraft);
}

COMPONENT(ShowFlightData, FIELDS(aircraft));

void ShowFlightData::onOverlay() {
  const auto place = mapPosition(object());
  if (!place || !aircraft) return;
  const auto label = [](float y, float value, const char* unit) {
    Overlay::label({0, y, 200, 100}, toText(roundToInt(value)) + unit, {.color = colors::kRed});
  };
  label(50, place->y * kMetresToFeet, " ft");
  label(200, aircraft->fwdAirspeed * kMpsToKnots, " kts");
  label(250, object().euler().y, " degree");
}

}  // namespace skyrend
