/*
 * While active, casts one ray for each scan angle every frame, plots the hits as curve nodes and
 * sets the height to fly from the highest of them. When it is switched off, target_ASL keeps its
 * last value.
 */
#include "game/cockpit/sensors/tfr_display.h"

#include "engine/physics/physics.h"
#include "game/cockpit/gauges/needle.h"
#include "game/core/show.h"

namespace skyrend {

COMPONENT(TFR_Display,
          FIELDS(aircraftRig, displayElement, scanAngles, TFR_Display_Curve_Nodes,
                 radarReflectLayerMask, maxDisplayWidth, radarMinRange, radarMaxRange, minSpeed,
                 maxSpeed, max_TFR_engage_ALT, min_TFR_AGL, isActive, radarRange, target_ASL));

void TFR_Display::onFrame() {
  show(displayElement, isActive);
  if (!isActive || !aircraftRig) return;
  radarRange =
      blend(radarMinRange, radarMaxRange, fractionOf(minSpeed, maxSpeed, aircraftRig->speed()));
  const Vec3 here = object().position();
  const float altitude = mapPosition(object()).value_or(here).y;
  float highest = 0;
  for (std::size_t i = 0; i < scanAngles.size(); ++i) {
    object().setLocalEuler({scanAngles[i], 0, 0});
    const auto hit = Physics::raycast(here, object().forward(), radarRange, radarReflectLayerMask);
    // Hits are in scene coordinates and altitude is the map's, so only the height difference
    // carries over: at altitude 500, a hit 80 m below gives 420.
    if (hit) highest = std::max(highest, altitude + hit->point.y - here.y);
    if (i >= TFR_Display_Curve_Nodes.size() || !TFR_Display_Curve_Nodes[i]) continue;
    Vec3 place = TFR_Display_Curve_Nodes[i]->localPosition();
    // A hit at full range sits at -0.5 of the width, a very close one near +0.5, and a miss drops
    // to -1, below them all.
    place.y = maxDisplayWidth * (hit ? 0.5f - hit->distance / radarRange : -1);
    TFR_Display_Curve_Nodes[i]->setLocalPosition(place);
  }
  target_ASL = highest + min_TFR_AGL;
}

}  // namespace skyrend
