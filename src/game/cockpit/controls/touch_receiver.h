#pragma once

#include "engine/core.h"
#include "game/core/controls/touch_control.h"

namespace skyrend {

/// An on-screen control. It turns a finger's events into a dragged knob and into "TouchTap",
/// "TouchHold" and "TouchRelease", which carry its object's name as their source.
class TouchReceiver final : public TouchControl {
 public:
  static constexpr float kTick = 0.02f;  ///< s, the unit of the press times

  Ref<Object> touchEventTarget;
  bool allowDrag = true;
  bool DragXAxisAllow = true;
  bool DragYAxisAllow = true;
  bool allowTap = false;
  bool doubleTap = false;       ///< only the second of two quick taps counts
  int tapMinTime = 0;           ///< ticks; a tap lasts longer
  int tapMaxTime = 20;          ///< ticks; a tap is shorter
  float doubleTapDelay = 0.2f;  ///< s
  bool allowTapHold = false;
  int tapHoldTime = 100;              ///< ticks; a hold lasts longer
  bool autoCenter = false;            ///< the output, not the knob, returns on release
  Vec2 travelLimitMax{0.25f, 0.25f};  ///< from the rest position
  Vec2 travelLimitMin{-0.25f, -0.25f};
  Vec2 output;         ///< the knob's offset as a fraction of its whole travel
  Vec3 touchPosition;  ///< zero while not touched
  Vec3 orgPos;         ///< the knob's rest position

  void touchDown(Vec3 point);
  void touchMove(Vec3 point);
  void touchUp(Vec3 point);
  /// Ends a press, and any hold, without a tap.
  void touchCancel();

  void resetTouch() { output = {}; }
  void maxOutput() { output = {1, 1}; }
  void setTouchPosition(Vec3 local) { object().setLocalPosition(local); }
  void setTouchEventTarget(Ref<Object> target) override { touchEventTarget = target; }
  void setAllowHold(bool allow) { allowTapHold = allow; }
  void calcOutput();
  Vec2 travel() const { return glm::abs(travelLimitMax - travelLimitMin); }

 private:
  void onStart() override;
  void SlowUpdate();
  bool release();
  void reportTap();

  Vec3 downPos_;     ///< the finger, at the press
  Vec3 downOrgPos_;  ///< the knob, at the press
  Vec2 dragged_;     ///< since the press
  Vec2 accepted_;    ///< the displacement of the last move that was not refused
  bool down_ = false;
  bool holding_ = false;
  int ticks_ = 0;               ///< since the press or the last hold report
  float lastTap_ = -kInfinity;  ///< s
};

}  // namespace skyrend
