/*
 * Moves the flight instruments each frame from the aircraft's state. A gauge reads its source,
 * turns the value into degrees, flips the sign if the dial runs backwards, and hands the result to
 * the needle helpers; without its source it leaves the needle where it was. InstrumentManager
 * instead arranges the instruments once at creation, then shows or hides the cockpit by the main
 * camera's layer.
 */
#include "game/cockpit/gauges/flight_instruments.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/cockpit/gauges/needle.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/layers.h"
#include "game/core/settings/global_network.h"
#include "game/core/show.h"
#include "game/flight/aero/sim_airfoil.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {
namespace {

constexpr float kLeastVaneDrag = 15;  // N; in less wind the angle of attack means nothing
constexpr float kVaneRate = 5;        // 1/s

}  // namespace

COMPONENT(AOA, FIELDS(airfoil, tNeedle, pivot, isReverse, maxAngle, maxAOA, minAOA, maxStallAoa,
                      aoa, angle));

void AOA::onFrame() {
  if (!airfoil) return;
  // In weak wind the reading falls to 0, which also stops the horn while maxStallAoa is above 0.
  aoa = airfoil->drag < kLeastVaneDrag ? 0 : clamp(airfoil->alpha, minAOA, maxAOA);
  if (const auto horn = get<AudioSource>(); horn && aoa < maxStallAoa) {
    horn->stop();
  } else if (horn && !horn->isPlaying()) {
    // Starting only a silent horn keeps the sound from beginning anew each frame.
    horn->play();
  }
  // At the defaults, 15 degrees of attack gives 270 * 15 / 30 = 135. The two limits must differ.
  angle = negatedIf(isReverse, maxAngle * aoa / (maxAOA - minAOA));
  easePart(tNeedle, pivot, angle, kVaneRate);
}

COMPONENT(VSI, FIELDS(aircraft, indicator, rotateAxis, isReverse, maxAngle, minAngle, maxSpeed_fpm,
                      vs_fpm));

void VSI::onFrame() {
  if (!aircraft) return;
  vs_fpm = aircraft->verticalSpeed * kMpsToFeetPerMinute;
  // At the defaults, 3000 ft/min gives 180 * 3000 / 6000 = 90 degrees.
  turnPart(indicator, rotateAxis,
           negatedIf(isReverse, clamp(maxAngle * vs_fpm / maxSpeed_fpm, minAngle, maxAngle)));
}

COMPONENT(TurnCoordinator, FIELDS(aircraft, tball, tTurnIndicator, RotateAxis, isBallReverse,
                                  isTurnReverse, ballSense, turnSense, vSide, ballOffset,
                                  maxBallAngle, maxTurnAngle, ballAngle, angle));

void TurnCoordinator::onFrame() {
  if (!aircraft) return;
  vSide = aircraft->vFuseGndSpeedLocal.x;
  // The offset is added before the limit and the sign, so it is flipped along with the slip.
  ballAngle =
      negatedIf(isBallReverse, clamp(vSide * ballSense + ballOffset, -maxBallAngle, maxBallAngle));
  angle = negatedIf(isTurnReverse,
                    clamp(aircraft->vFuseAngularLocal.y * turnSense, -maxTurnAngle, maxTurnAngle));
  turnPart(tball, RotateAxis, ballAngle);
  turnPart(tTurnIndicator, RotateAxis, angle);
}

COMPONENT(Compass, FIELDS(tAircraft, tIndicator, RotateAxis, isReverse, offset, heading));

void Compass::onStart() { orgAngles = restAngles(tIndicator); }

void Compass::onFrame() {
  if (!tAircraft) return;
  heading = negatedIf(isReverse, tAircraft->euler().y - offset);
  turnPart(tIndicator, orgAngles, RotateAxis, heading);
}

COMPONENT(InstrumentManager, FIELDS(enableInCockpitOnly, GMeter, ASI, ALT, isNoGMeterGauge));

void InstrumentManager::onCreate() {
  if (GlobalNetwork::isNoBlackOut && isNoGMeterGauge) show(GMeter, false);
  if (!playingRealistic()) return;
  // Placed under the cockpit object, these two are hidden with it in outside views.
  for (const Ref<Object> instrument : {ASI, ALT}) {
    if (instrument && enableInCockpitOnly) instrument->setParent(enableInCockpitOnly);
  }
}

void InstrumentManager::onFrame() {
  const Ref<Camera> view = Camera::main();
  // Having no main camera counts as an outside view.
  show(enableInCockpitOnly, view && view->object().layer() == layers::kCockpit);
}

}  // namespace skyrend
