/*
 * Runs a glider's winch launch, its variometer and the clouds over thermals. The winch pulls while
 * release is false; the cable's angle, the height or a tap on the hook sends ReleaseHook through
 * FlightEnvironment, and the handler here forgets the glider. The variometer derives one smoothed
 * value per step, from which both tone and needle are set.
 */
#include "game/world/air/gliding.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "game/cockpit/controls/touch_receiver.h"
#include "game/core/chance.h"
#include "game/core/surroundings.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {
namespace {

constexpr float kSteepestCable = 20;  // degrees from the vertical

}  // namespace

COMPONENT(SimWinchLaunch, FIELDS(glider, winchHook, powerFactor, maxAltitude, release),
          MESSAGES(StartLauncher, ReleaseHook, GameRestart, TouchTap));

void SimWinchLaunch::onStart() {
  const Ref<Object> control = Scene::findTagged("uiControlHook");
  if (const auto receiver = control ? control->get<TouchReceiver>() : nullptr) {
    receiver->touchEventTarget = object();
  }
  FlightEnvironment = flightEnvironment();
}

Routine SimWinchLaunch::StartLauncher() {
  co_await seconds(2);
  release = false;
}

void SimWinchLaunch::onStep() {
  if (!glider) return;
  const Vec3 cable = glider->object().position() - object().position();
  object().lookAt(glider->object().position());
  // The cable vector runs from winch to glider. With the glider 900 m up and 300 m away the angle
  // is about 18 degrees, so the hook is released. The height limit applies even while the winch is
  // not pulling.
  if ((!release && angleBetween(cable, kUp) < kSteepestCable) || cable.y > maxAltitude) {
    FlightEnvironment->broadcast("ReleaseHook");
  }
  // release is tested again because the broadcast may have reached ReleaseHook, which clears
  // glider and winchHook. The force is negative along the cable, towards the winch, and acts at
  // the hook rather than the centre.
  if (!release && winchHook)
    glider->addForceAt(-normalized(cable) * powerFactor, winchHook->position());
}

void SimWinchLaunch::ReleaseHook() {
  // The glider must be told before GameRestart clears the reference to it.
  if (glider) glider->broadcast("hookReleased", true);
  GameRestart();
}

void SimWinchLaunch::GameRestart() {
  if (!glider) return;
  glider = nullptr;
  winchHook = nullptr;
  release = true;
}

void SimWinchLaunch::TouchTap(const std::string& source) {
  if (source == "hook") FlightEnvironment->broadcast("ReleaseHook");
}

COMPONENT(SimVario, FIELDS(aircraft, indicator, RotateAxis, maxAngle, minAngle, isReverse, maxSpeed,
                           varioTE_comp, varioSmooth, varioPitchOffset, varioPitchSense,
                           varioFreqSense, varioMaxVolume, varioMinLift, varioMinSink, varioValue));

void SimVario::onStart() {
  // Without this the first step would count the whole altitude as climb.
  prevAlt = aircraft->altitude;
  get<AudioSource>()->play();
}

void SimVario::onStep() {
  const float climb = aircraft->altitude - std::exchange(prevAlt, aircraft->altitude);
  const float gain = aircraft->fwdAirspeed - std::exchange(prevSpd, aircraft->fwdAirspeed);
  // Height gained by giving up speed is cancelled out. In a 0.02 s step, 0.04 m of climb with 0.01
  // m/s of speed lost gives (0.04 - 0.01 * 3) / 0.02 = 0.5 m/s instead of 2.
  const float raw = (climb + gain * varioTE_comp) / Clock::delta();
  varioValue = clamp(blend(varioValue, raw, Clock::delta() * varioSmooth), -maxSpeed, maxSpeed);
  sound();
  turnNeedle();
}

void SimVario::sound() {
  AudioSource& tone = *get<AudioSource>();
  tone.setPitch(varioPitchOffset + varioPitchSense * varioValue);
  // With the default limits the tone is steady below -1 m/s, silent from there up to 0, and beeps
  // above.
  if (varioValue < varioMinLift) {
    // The steps needed shrink as lift grows: with the default 0.05, 3 m/s switches the tone on the
    // 7th step (7 * 3 * 0.05 = 1.05) and 1.5 m/s on the 14th.
    tone.setVolume(varioValue < varioMinSink ? varioMaxVolume : 0);
  } else if (++counter * varioValue * varioFreqSense > 1) {
    tone.setVolume(tone.volume() == 0 ? varioMaxVolume : 0);
    counter = 0;
  }
}

void SimVario::turnNeedle() {
  // Only these three strings pass, which keeps the index below within 0 to 2 and stops an empty
  // string from being indexed.
  if (RotateAxis != "X" && RotateAxis != "Y" && RotateAxis != "Z") return;
  // The offset is added as a share of full scale: half of maxSpeed with minAngle 0.25 and maxAngle
  // 120 gives 90 degrees.
  const float angle = clamp(maxAngle * (varioValue / maxSpeed + minAngle), -maxAngle, maxAngle);
  Vec3 euler;
  euler[RotateAxis[0] - 'X'] = isReverse ? -angle : angle;
  indicator->setLocalEuler(euler);
}

COMPONENT(SimThermal, FIELDS(clouds, cloudRenderMax));

void SimThermal::onStart() {
  // A thermal that already has children keeps them and gets no more clouds.
  if (object().childCount() > 0 || clouds.empty()) return;
  // The object's position is taken as the middle of the column, so half its height leads to the
  // top.
  const Vec3 top = object().position() + kUp * (object().localScale().y / 2);
  for (int i = 0; i < cloudRenderMax; ++i) {
    pickAtRandom(clouds).instantiate(top).setParent(object());
  }
}

}  // namespace skyrend
