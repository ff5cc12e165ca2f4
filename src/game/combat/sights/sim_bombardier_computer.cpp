/*
 * Each frame this turns the target's bearing into a sideways shift of the steering bar, and the
 * bomb's throw and the target's distance into the angles of two range bars. The marker that a
 * radar fix moves is also the target of the AI bombardier.
 */
#include "game/combat/sights/sim_bombardier_computer.h"

#include "game/cockpit/scopes/gnd_radar_display.h"
#include "game/combat/aiming.h"
#include "game/combat/sights/ai_bombardier.h"

namespace skyrend {

namespace {

void showRange(Object& bar, float range) {
  constexpr float kLongest = 10000;  // m
  constexpr float kDegreesPerMetre = 0.01f;
  // 4000 m gives 40 degrees; from 10000 m on it stays at 100.
  bar.setLocalEuler({0, 0, kDegreesPerMetre * std::min(range, kLongest)});
}

}  // namespace

COMPONENT(SimBombardierComputer,
          FIELDS(gndRadar, ai_bombardier, tTargetMarker, tSteeringBar, tRangeBar, tRangeBar2,
                 steeringBarLimit, steeringBarSenseFactor, bearing));

void SimBombardierComputer::onStart() {
  tTargetMarker->setParent(nullptr);
  ai_bombardier->myTarget = tTargetMarker;
}

void SimBombardierComputer::onFrame() {
  if (gndRadar && gndRadar->fixTarget) {
    // Taking the fix clears it, so each one moves the marker once.
    tTargetMarker->setPosition(std::exchange(gndRadar->fixTarget, nullptr)->position());
  }
  bearing = bearingOf(object(), tTargetMarker->position()).yaw;
  tSteeringBar->setLocalPosition(
      {clamp(bearing * steeringBarSenseFactor, -steeringBarLimit, steeringBarLimit), 0, 0});
  showRange(*tRangeBar, ai_bombardier->distToDrop);
  showRange(*tRangeBar2, ai_bombardier->targetDist2D);
}

void SimBombardierComputer::onDestroy() {
  if (tTargetMarker) tTargetMarker->destroy();
}

}  // namespace skyrend
