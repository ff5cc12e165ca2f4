/*
 * Moves, turns or re-parents objects, each component working independently of the rest. The
 * one-off jobs run in onCreate or onStart, the continuous ones each frame, or each step for
 * AutoRotate. FormationSway computes its pose from the clock and a stored home, while AutoRotate
 * and LerpToPosition build on wherever the object is now.
 */
#include "game/core/behaviours/transforms.h"

#include "engine/core.h"

namespace skyrend {

COMPONENT(AutoChild, FIELDS(targetParent, zeroEulerAngles));

void AutoChild::onCreate() {
  if (targetParent) object().setParent(targetParent);
  // Comes after the re-parenting, so that the rotation is zero relative to the new parent.
  if (zeroEulerAngles) object().setLocalRotation({});
}

COMPONENT(AutoObjectPositioning, FIELDS(objName, tRef));

void AutoObjectPositioning::onStart() {
  if (const Ref<Object> found = Scene::find(objName)) {
    found->setPose(tRef->position(), tRef->rotation());
  }
}

COMPONENT(AutoRotate, FIELDS(rotateSpeed));

// rotateSpeed is an angle per step, not per second, since no time is multiplied in.
void AutoRotate::onStep() { object().rotate({0, rotateSpeed, 0}); }

COMPONENT(BobbingBoat);

void BobbingBoat::onFrame() {
  constexpr float kHeave = 0.06f;    // m
  constexpr float kDraught = 0.15f;  // m
  constexpr float kRocking = 5;      // degrees
  const float t = Clock::now();
  // The height swings between -0.21 and -0.09 m; the heading is read back and kept.
  object().setPose(
      horizontal(object().position()) + kUp * (kHeave * std::cos(t) - kDraught),
      fromEuler(kRocking * std::sin(t), object().euler().y, kRocking * std::sin(0.8f * t)));
}

COMPONENT(FormationSway, FIELDS(reach, period, roll));

void FormationSway::onStart() {
  home_ = object().localPosition();
  attitude_ = object().localRotation();
  phase_ = home_.x + home_.z;  // each of a formation keeps its own time
}

void FormationSway::onFrame() {
  // A sideways sweep takes one period, which must not be zero. Rise and roll run at 0.7 and 0.8 of
  // that rate, so the whole pattern repeats after ten periods.
  const float t = 2 * kPi * Clock::now() / period + phase_;
  object().setLocalPose(home_ + reach * Vec3(std::sin(t), 0.6f * std::sin(0.7f * t), 0),
                        attitude_ * fromEuler(0, 0, roll * std::sin(0.8f * t)));
}

COMPONENT(LerpToPosition, FIELDS(tTarget, lerpSpeed));

void LerpToPosition::onFrame() {
  // Closes a share of the remaining gap: at lerpSpeed 2, a frame of 0.02 s covers 4% of it, so the
  // approach slows towards the end.
  object().setLocalPosition(
      blend(object().localPosition(), tTarget->localPosition(), Clock::delta() * lerpSpeed));
}

COMPONENT(LocalPositionCopy, FIELDS(tSource, tDest));

void LocalPositionCopy::onFrame() { tDest->setLocalPosition(tSource->localPosition()); }

COMPONENT(LocalEulerAngleCopy, FIELDS(tSource, tDest));

void LocalEulerAngleCopy::onFrame() { tDest->setLocalRotation(tSource->localRotation()); }

COMPONENT(LookAtTargetOnStart, FIELDS(tTarget), MESSAGES(SlowUpdate, Stop));

void LookAtTargetOnStart::onCreate() { SlowUpdate(); }

void LookAtTargetOnStart::onStart() {
  SlowUpdate();
  repeat("SlowUpdate", 0, 0.25f);
  callAfter("Stop", 5);
}

void LookAtTargetOnStart::SlowUpdate() {
  if (tTarget) object().lookAt(tTarget->position());
}

void LookAtTargetOnStart::Stop() { cancel("SlowUpdate"); }

}  // namespace skyrend
