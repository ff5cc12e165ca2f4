/*
 * Copies the curve's points into keys at start, then reads them each frame at the aircraft's
 * height to publish its drag factor.
 */
#include "game/flight/aero/sim_aircraft_drag_performance.h"

#include "engine/core.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {

COMPONENT(SimAircraftDragPerformance, FIELDS(simAircraft, serviceMaxAltitude, curveDragAltitude));

void SimAircraftDragPerformance::onStart() {
  for (const Vec2 point : curveDragAltitude) loss.add(point.x, point.y);
}

void SimAircraftDragPerformance::onFrame() {
  // With the default ceiling, 4250 m reads the curve at 0.5, where a loss of 0.3 would leave 0.7.
  // A loss above 1 gives 0, so the factor never turns negative.
  simAircraft->dragAltitudeFactor =
      std::max(1 - loss.at(simAircraft->altitude / serviceMaxAltitude), 0.f);
}

}  // namespace skyrend
