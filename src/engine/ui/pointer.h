#pragma once

#include "engine/content/binding.h"

namespace skyrend {

/// A finger or the mouse. Pixels, from the bottom left.
struct Pointer {
  int id = 0;  ///< the touch's id; the mouse is 0
  Vec2 position;
  Vec2 delta;          ///< since the last frame
  bool inside = true;  ///< still over what it pressed; false too when the press was cancelled
};

/// For components on a widget's object, or above it. A press goes to all the enabled listeners of
/// the nearest object that has any, and its drags and its release follow it there, even if the
/// object is hidden meanwhile.
class PointerListener {
 public:
  virtual ~PointerListener() = default;

  virtual void onPointerEnter(const Pointer& /*pointer*/) {}
  virtual void onPointerExit(const Pointer& /*pointer*/) {}
  virtual void onPointerPress(const Pointer& /*pointer*/) {}
  virtual void onPointerDrag(const Pointer& /*pointer*/) {}
  virtual void onPointerRelease(const Pointer& /*pointer*/) {}
};

/// Lets content bind to the press and the release of any widget.
class PointerEvents final : public Component, public PointerListener {
 public:
  Binding onPress;
  Binding onRelease;

 private:
  void onPointerPress(const Pointer& pointer) override { onPress(pointer.id); }
  void onPointerRelease(const Pointer& pointer) override { onRelease(pointer.id); }
};

}  // namespace skyrend
