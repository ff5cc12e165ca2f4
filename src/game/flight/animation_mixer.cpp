/*
 * Poses an aircraft's model by moving clips in two ways. Control surfaces, flaps, wheels and swing
 * wings use clips whose time is eased towards an input in each frame; gear, canopy and the like
 * play at a signed speed until stopAtEnds halts them. onStart fetches the clips and scales the
 * senses that onFrame's helpers use. In a frame, partsSeen comes first because it sets catchUp_,
 * which multiplies the easing rates.
 */
#include "game/flight/animation_mixer.h"

#include "engine/animation/animation_player.h"
#include "engine/core.h"
#include "engine/render/camera.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/flight/systems/suspension_animator.h"

namespace skyrend {
namespace {

constexpr float kQuickly = 10;        // per second
constexpr float kFlapsRate = 1.5f;    // per second
constexpr float kRemoteSettling = 5;  // s
constexpr float kTaxiSpeed = 15;      // m/s; beyond it the steering loses authority

/// Eases a standing clip towards that time.
void scrub(ClipState& clip, float time, float rate) {
  // Sets no time for a clip that is already this close to its goal.
  constexpr float kUnseen = 0.01f;  // s: nearer than this, the parts are left at rest
  const float wanted = clamp(time, 0, clip.length());
  if (std::abs(wanted - clip.time()) < kUnseen) return;
  // An infinite rate jumps straight to the goal; multiplied by a frame time of zero it would give
  // NaN.
  clip.setTime(std::isinf(rate) ? wanted : blend(clip.time(), wanted, Clock::delta() * rate));
}

// A fraction of 0.5 aims at 5 s; scrub clamps whatever falls outside the clip.
void scrubOneWay(ClipState* clip, float fraction, float rate = kQuickly) {
  if (clip) scrub(*clip, fraction * AnimationMixer::kClipLength, rate);
}

// The offset is in clip seconds, not a fraction: in a 10 s clip, -5 aims at the start and 5 at the
// end.
void scrubTwoWay(ClipState* clip, float fromNeutral, float rate = kQuickly) {
  if (clip) scrub(*clip, clip->length() / 2 + fromNeutral, rate);
}

// A played clip runs on past its end until this sets it back and stops it. A clip exactly on an
// end is left alone, so that one just ordered to leave it can start.
void stopAtEnds(std::initializer_list<ClipState*> clips) {
  for (ClipState* clip : clips) {
    if (!clip || (clip->time() >= 0 && clip->time() <= clip->length())) continue;
    clip->setSpeed(0);
    clip->setTime(clamp(clip->time(), 0, clip->length()));
  }
}

}  // namespace

COMPONENT(AnimationMixer,
          FIELDS(target, acfRig, aircraftControl, aircraft, isRemote, detailRange, elevatorSense,
                 aileronSense, rudderSense, elevatorSmooth, aileronSmooth, hasElevator, hasAileron,
                 hasThrottle, hasRudder, hasGear, hasFlaps, hasAirbrakes, hasSpoilers, hasCanopy,
                 hasSteering, hasHook, hasBombBay, hasWings, hasSwingWings, aniHookName,
                 aniWingsName, aniBombBayDoor, suspensionClipNames, suspensionAnimators,
                 autoRetractSwingWingsWhenPark, swingWingsPos, swingWingsMaxPos,
                 swingWings_full_extend_spd, swingWings_full_retract_spd, canopyOpen, gearDown,
                 enableSteering),
          MESSAGES(DisableSteering, EnableSteering, LateStart), ORDER(-10));

void AnimationMixer::GearUp(bool up, float speed) {
  if (hasGear) PlayAnimationToggle("gear", speed, !up);
  gearDown = !up;
}

void AnimationMixer::HookUp(bool lower, float speed) {
  if (hasHook) PlayAnimationToggle(aniHookName, speed, !lower);
}

void AnimationMixer::BombBayOpen(bool open, float speed) {
  if (hasBombBay) PlayAnimationToggle(aniBombBayDoor, speed, !open);
}

// Not negated as for the gear: this clip starts with the brakes out, so deploying plays it
// backwards.
void AnimationMixer::AirbrakeDeploy(bool deploy, float speed) {
  if (hasAirbrakes) PlayAnimationToggle("airbrakes", speed, deploy);
}

void AnimationMixer::SpoilersDeploy(bool deploy, float speed) {
  if (hasSpoilers) PlayAnimationToggle("spoilers", speed, deploy);
}

void AnimationMixer::CanopyOpenAni(bool open, float speed) {
  logInfo("CloseCanopy");
  if (hasCanopy) PlayAnimationToggle("canopy", speed, open);
  // Folding wings follow the canopy's order; swing wings are left to swingWings, which sets the
  // time of the same clip.
  if (hasWings && !hasSwingWings) PlayAnimationToggle(aniWingsName, speed, open);
  canopyOpen = open;
}

void AnimationMixer::PlayAnimationToggle(Name clipName, float speed, bool reverse) {
  ClipState* clip = target->state(clipName);
  if (!clip) return;
  // The clip goes on from where it stands, so an order reversed halfway turns back from there. A
  // time still past an end could make the next stopAtEnds cancel the new speed.
  clip->setTime(clamp(clip->time(), 0, clip->length()));
  clip->setSpeed(reverse ? -speed : speed);
  clip->blendIn();
}

// The senses are scaled in place, so this must run once. The defaults become -20 * 0.25 = -5 and
// 10 / 2 = 5 clip seconds, which takes full input from the middle of a 10 s clip to one end.
void AnimationMixer::onStart() {
  elevatorSense *= kStickSenseShare;
  aileronSense *= kStickSenseShare;
  rudderSense /= 2;
  clips = {.elevator = prepareAnimation(hasElevator, "elevator"),
           .aileron = prepareAnimation(hasAileron, "aileron"),
           .throttle = prepareAnimation(hasThrottle, "throttle"),
           .rudder = prepareAnimation(hasRudder, "rudder"),
           .steering = prepareAnimation(hasSteering, "steering"),
           .flaps = prepareAnimation(hasFlaps, "flaps"),
           .gear = prepareAnimation(hasGear, "gear"),
           .hook = prepareAnimation(hasHook, aniHookName),
           .airbrakes = prepareAnimation(hasAirbrakes, "airbrakes"),
           .spoilers = prepareAnimation(hasSpoilers, "spoilers"),
           .canopy = prepareAnimation(hasCanopy, "canopy"),
           .bombBay = prepareAnimation(hasBombBay, aniBombBayDoor),
           .wings = prepareAnimation(hasWings || hasSwingWings, aniWingsName)};
  for (const Name name : suspensionClipNames) {
    clips.suspensions.push_back(prepareAnimation(true, name));
  }
  // These rest in the middle; at time zero they would show full deflection.
  for (ClipState* twoWay : {clips.elevator, clips.aileron, clips.rudder, clips.steering}) {
    if (twoWay) twoWay->setTime(twoWay->length() / 2);
  }
  // The flag is held back for the first seconds so that wheels, wings and controls can take up
  // their poses; LateStart then sets it again.
  if (std::exchange(isRemote, false)) callAfter("LateStart", kRemoteSettling);
}

// Call this once a frame: a second call would put catchUp_ back to 1 and lose the jump. Without
// acfRig the parts count as seen.
bool AnimationMixer::partsSeen() {
  const bool seen = !acfRig || Camera::mayShowDetail(acfRig->object().position(), detailRange,
                                                     target->object().layer());
  catchUp_ = seen && !seenBefore_ ? kInfinity : 1;
  seenBefore_ = seen;
  return seen;
}

void AnimationMixer::onFrame() {
  if (!target) return;  // the clips have gone with it
  const bool seen = partsSeen();
  // The clip starts with the flaps down, so a setting of 1 aims at 0 s and a setting of 0 at 10 s.
  if (seen) scrubOneWay(clips.flaps, 1 - inputFlapsSetting, kFlapsRate * catchUp_);
  stopAtEnds({clips.gear, clips.canopy, clips.hook, clips.airbrakes, clips.bombBay});
  if (isRemote) return;

  stopAtEnds({clips.spoilers, clips.wings});
  const std::size_t wheels = std::min(clips.suspensions.size(), suspensionAnimators.size());
  for (std::size_t i = 0; i < wheels; ++i) {
    const Ref<SuspensionAnimator> wheel = suspensionAnimators[i];
    if (wheel) scrubOneWay(clips.suspensions[i], wheel->suspensionOutput);
  }
  if (hasSwingWings && !hasWings) swingWings();
  moveControls(seen);
  moveRudderAndSteering(seen);
}

// Speed zero leaves the clip's time to scrub, and blending it in lets its pose show. The null for
// an absent part is what the scrub functions and stopAtEnds skip.
ClipState* AnimationMixer::prepareAnimation(bool present, Name clipName) {
  ClipState* clip = present ? target->state(clipName) : nullptr;
  // One that plays already was given an order before the start.
  if (clip && !clip->playing()) {
    clip->setSpeed(0);
    clip->blendIn();
  }
  return clip;
}

// With the default speeds, 200 m/s gives (200 - 150) / 100 = 0.5, half swept. The two speeds must
// differ, and acfRig must be set. Below the extend speed the result is negative, and scrub holds
// the clip at its start.
void AnimationMixer::swingWings() {
  float wanted = swingWingsMaxPos;
  if (!(canopyOpen && autoRetractSwingWingsWhenPark)) {
    wanted = std::min(wanted, (acfRig->speed() - swingWings_full_extend_spd) /
                                  (swingWings_full_retract_spd - swingWings_full_extend_spd));
  }
  swingWingsPos = blend(swingWingsPos, wanted, Clock::delta() * 0.1f);
  scrubOneWay(clips.wings, swingWingsPos);
}

// Runs before moveRudderAndSteering, which may zero inputRud after it is copied here. The inputs
// are copied even when unseen, since the steering needs them; without a control component they
// keep the values they were given.
void AnimationMixer::moveControls(bool seen) {
  if (const SimAircraftControl* control = aircraftControl.get()) {
    inputElevator = control->ouputEle;
    inputAileron = control->ouputAil;
    inputRud = control->ouputRud;
    inputThrottle = control->inputThrottle;
  }
  if (!seen) return;
  scrubTwoWay(clips.elevator, elevatorSense * inputElevator, elevatorSmooth * catchUp_);
  scrubTwoWay(clips.aileron, aileronSense * inputAileron, aileronSmooth * catchUp_);
  scrubOneWay(clips.throttle, inputThrottle, kQuickly * catchUp_);
}

// The steering clip turns a wheel, and goes on whether or not the parts are seen.
void AnimationMixer::moveRudderAndSteering(bool seen) {
  const float pace = std::max((aircraft ? aircraft->fwdGndspeed : 0) - kTaxiSpeed, 2.f);  // m/s
  if (!enableSteering) inputRud = 0;
  // The wheel steers whether or not the model shows it.
  if (aircraftControl) ouSteering = kTaxiSpeed / pace;
  const float rudderPace = seen ? kQuickly * catchUp_ : 0;
  if (!hasSteering) {
    // Full input reaches the end of a 10 s clip up to 21 m/s, where 30 / 6 = 5, and moves it 1 s
    // at 45 m/s.
    if (seen) scrubTwoWay(clips.rudder, inputRud * 30 / pace, rudderPace);
    return;
  }

  if (aircraftControl) {
    scrubTwoWay(clips.steering, inputRud * ouSteering, 100);
  } else {
    scrubTwoWay(clips.steering, inputRud * 4);
  }
  if (!seen) return;
  if (!aircraft) {
    scrubTwoWay(clips.rudder, inputRud * 10, rudderPace);
  } else if (pace > 10) {
    scrubTwoWay(clips.rudder, inputRud * rudderSense, rudderSense * catchUp_);
  } else {
    scrubTwoWay(clips.rudder, inputRud * ouSteering, rudderPace);
  }
}

}  // namespace skyrend
