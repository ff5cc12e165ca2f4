#include "game/flight/systems/suspension_animator.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/wheel_collider.h"
#include "game/core/layers.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {
namespace {

constexpr float kSettlingTime = 5;  // s
constexpr float kPavedRoughness = 5;
constexpr float kFieldRoughness = 12;
constexpr float kPavedDrag = 10;          // N for each m/s
constexpr float kBuckledAngle = 25;       // degrees
constexpr float kRollingVolume = 0.025f;  // for each m/s
constexpr float kRollingFade = 0.0001f;   // a frame, for each second of the game

}  // namespace

COMPONENT(SuspensionAnimator,
          FIELDS(aircraft, wc, wheelRenderer, wheelSoundEffect, spinDirection, spinAround_right,
                 roadShockFactor, maxWheelLoad, isRemote, suspensionOutput, isTouchDown),
          MESSAGES(SetRemoteMode, LateStart, DestroyWheel));

void SuspensionAnimator::onStart() {
  touchdownSound = get<AudioSource>();
  wc->spinDamping = 0.01f;
  object().setLayer(layers::kWheelsAndDebris);
  if (aircraft) rig = aircraft->myRigid;
  if (wheelSoundEffect) wheelSoundEffect->setVolume(0);
  callAfter("LateStart", kSettlingTime);
}

void SuspensionAnimator::onFrame() {
  follow();
  if (hangsStill()) rest(kOnFrame);
}

void SuspensionAnimator::follow() {
  if (!wc || !wc->running()) {
    suspensionOutput = 0;
    return hang();
  }
  // Measured from the first frame on, or a parked aircraft would begin with its tyres sunk in.
  suspensionOutput = wc->compression();
  if (!act) return;

  const std::optional<RayHit>& ground = wc->groundHit();
  if (!ground) {
    hang();
  } else if (!isRemote && ground->collider) {
    roll(ground->collider->tag());
  }
  if (wheelRenderer && wc->rpm() != 0) {
    const float degrees = spinDirection * wc->rpm() / 360 * kRadToDeg;
    wheelRenderer->rotate((spinAround_right ? kRight : kUp) * degrees);
  }
}

// Most wheels of a battle are in the air, or stowed: a frame of theirs would only write what is
// already there, until the wheel says that it has touched the ground, turned or been enabled.
bool SuspensionAnimator::hangsStill() const {
  const bool heard = !wc || &wc->object() == &object();
  const bool still = !wc || !wc->running() || (!wc->grounded() && wc->rpm() == 0);
  const bool silent = !wheelSoundEffect || wheelSoundEffect->volume() == 0;
  return heard && still && silent && suspensionOutput == 0 && !isTouchDown;
}

void SuspensionAnimator::onWheelStirred(WheelCollider& wheel) {
  if (&wheel == wc.get()) wake(kOnFrame);
}

void SuspensionAnimator::onFieldsChanged() { wake(kOnFrame); }

void SuspensionAnimator::onDestroy() {
  if (aircraft && aircraft->running()) aircraft->broadcast("LandingGearFailed");
}

void SuspensionAnimator::DestroyWheel() {
  const Ref<Object> leg = object().parent();
  (leg ? *leg : object()).destroy();
}

void SuspensionAnimator::roll(Name surface) {
  const float shock = shockFrom(surface);
  if (shock > maxWheelLoad) {
    wc->steerAngle = kBuckledAngle;
    callAfter("DestroyWheel", 0.5f);
  }
  // Forces wait for the next step: while time stands still they would pile up.
  if (rig && Clock::delta() > 0) {
    rig->addForceAt(kUp * shock, object().position());
    if (surface == "PavedSurface") rig->addForce(-rig->velocity * kPavedDrag);
  }
  if (wheelSoundEffect && aircraft) {
    wheelSoundEffect->setVolume(aircraft->fwdGndspeed * kRollingVolume);
  }
  if (!std::exchange(isTouchDown, true) && touchdownSound) touchdownSound->play();
}

float SuspensionAnimator::shockFrom(Name surface) {
  if (surface == "CraterSurface") return maxWheelLoad + 1000;
  if (!rig) return 0;
  const float roughness = surface == "PavedSurface" ? kPavedRoughness : kFieldRoughness;
  return randomRange(0, roughness) * rig->speed() * roadShockFactor;
}

void SuspensionAnimator::hang() {
  isTouchDown = false;
  if (AudioSource* rolling = wheelSoundEffect.get()) {
    rolling->setVolume(blend(rolling->volume(), 0, kRollingFade * Clock::now()));
  }
}

}  // namespace skyrend
