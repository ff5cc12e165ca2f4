#pragma once

#include <vector>

#include "engine/ui/box.h"

namespace skyrend {

/// The UI as a whole. Positions are pixels from the bottom left.
class Ui {
 public:
  /// The topmost box that stops the pointer there.
  static Ref<Box> boxAt(Vec2 position);
  static bool covers(Vec2 position) { return static_cast<bool>(boxAt(position)); }
  /// Whether that touch began on the UI.
  static bool holdsTouch(int id);
  /// The object whose listeners a press there would reach.
  static Ref<Object> receiverAt(Vec2 position);
  /// A text field has the keyboard, or had it when this frame began.
  static bool typing();

  /// The boxes of all canvases, back to front, laid out as they are now.
  static const std::vector<Ref<Box>>& layOut();
  /// The same, laid out at most once a frame: the boxes that can be drawn, and no others. Some may
  /// have gone or been disabled since.
  static const std::vector<Ref<Box>>& laidOut();
  static void draw(Painter& painter);
};

}  // namespace skyrend
