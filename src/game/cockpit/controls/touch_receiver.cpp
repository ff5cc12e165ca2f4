/*
 * Turns the three touch messages into a knob drag, taps and holds. A press runs from touchDown()
 * to release(), which both touchUp() and touchCancel() go through, and down_ marks it. Times are
 * counted by SlowUpdate(), which runs every 0.02 s and also reports holds. Drag limits and output
 * are measured from orgPos, the position found at start.
 */
#include "game/cockpit/controls/touch_receiver.h"

namespace skyrend {

constexpr int kTickWrap = 1000;

COMPONENT(TouchReceiver,
          FIELDS(touchEventTarget, allowDrag, DragXAxisAllow, DragYAxisAllow, allowTap, doubleTap,
                 tapMinTime, tapMaxTime, doubleTapDelay, allowTapHold, tapHoldTime, autoCenter,
                 travelLimitMax, travelLimitMin, output),
          MESSAGES(touchDown, touchMove, touchUp, SlowUpdate),
          UNSENT(touchCancel, resetTouch, maxOutput, setTouchPosition, setTouchEventTarget,
                 setAllowHold, calcOutput));

void TouchReceiver::onStart() {
  orgPos = downPos_ = object().localPosition();
  repeat("SlowUpdate", kTick, kTick);
}

void TouchReceiver::touchDown(Vec3 point) {
  touchPosition = point;
  // A second finger on the same control updates touchPosition but must not move the origin of the
  // running drag.
  if (down_) return;
  downPos_ = point;
  downOrgPos_ = object().localPosition();
  down_ = true;
  ticks_ = 0;
}

void TouchReceiver::touchMove(Vec3 point) {
  touchPosition = point;
  if (!allowDrag || !down_) return;
  const Vec3 offset = object().localPosition() - orgPos;
  for (const int axis : {0, 1}) {
    if (!(axis == 0 ? DragXAxisAllow : DragYAxisAllow)) continue;
    dragged_[axis] = point[axis] - downPos_[axis];
    const float move = dragged_[axis] - accepted_[axis];
    // The test looks at where the knob stands before this move, so the knob can pass a limit by
    // one move. With a limit of 0.25, a knob at 0.24 may go to 0.29; from there an outward move is
    // refused, while an inward one passes.
    const bool furtherOut = (move < 0 && offset[axis] < travelLimitMin[axis]) ||
                            (move > 0 && offset[axis] > travelLimitMax[axis]);
    if (furtherOut) return;
    accepted_[axis] = dragged_[axis];
  }
  calcOutput();
  object().setLocalPosition(downOrgPos_ + Vec3(dragged_, 0));
}

void TouchReceiver::touchUp(Vec3) {
  // release() comes first in the test, so the press ends even where taps are not allowed. Both
  // time limits are exclusive: the defaults of 0 and 20 accept 1 to 19 ticks, or 0.02 to 0.38 s.
  if (!release() || !allowTap || ticks_ <= tapMinTime || ticks_ >= tapMaxTime) return;
  // With doubleTap set, a lone tap only leaves its time in lastTap_. That starts at minus
  // infinity, so the first tap cannot pass as a second one.
  if (!doubleTap || Clock::now() - lastTap_ <= doubleTapDelay) reportTap();
  lastTap_ = Clock::now();
}

void TouchReceiver::touchCancel() { release(); }

bool TouchReceiver::release() {
  touchPosition = {};
  // Clears the flag and tells whether a press was running, so a "touchUp" without a press reports
  // no tap.
  if (!std::exchange(down_, false)) return false;
  if (autoCenter) output = {};
  if (holding_ && allowTapHold) {
    holding_ = false;
    // Sent only after a "TouchHold" has gone out, so the two come in pairs.
    if (touchEventTarget) touchEventTarget->broadcastRequired("TouchRelease", object().name());
  }
  return true;
}

void TouchReceiver::reportTap() {
  if (touchEventTarget) touchEventTarget->broadcast("TouchTap", object().name());
  broadcast("TouchTap", object().name());
}

// With limits of -0.25 and 0.25 the travel is 0.5, so a knob at its upper limit gives 0.5, not 1.
void TouchReceiver::calcOutput() { output = Vec2(object().localPosition() - orgPos) / travel(); }

void TouchReceiver::SlowUpdate() {
  ticks_ = ticks_ < kTickWrap ? ticks_ + 1 : 0;
  if (!down_ || !allowTapHold || ticks_ <= tapHoldTime) return;
  // Starting again from zero makes "TouchDown" repeat while the finger stays: with a tapHoldTime
  // of 100, every 101 ticks. "TouchHold" goes out only the first time.
  ticks_ = 0;
  if (!touchEventTarget) return;
  touchEventTarget->broadcast("TouchDown", object().name());
  if (!std::exchange(holding_, true)) touchEventTarget->broadcast("TouchHold", object().name());
}

}  // namespace skyrend
