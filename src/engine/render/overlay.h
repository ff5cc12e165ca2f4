#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/painter.h"

namespace skyrend {

/// What is painted over the cameras' picture: first all that components ask for in `onOverlay`,
/// then the user interface. Rectangles are pixels from the screen's top left corner.
class Overlay {
 public:
  // From onOverlay only.
  /// `marks`, where given, is the point that the label's own mark (a unit's mark, an arrow) points
  /// at, which a label that steps aside of the reticles no longer shows by its own place; `points`,
  /// where that mark is an arrow, the way it points, which tells an arrow round the sight from a
  /// mark over the thing once the label stands wherever it is clear.
  static void label(Rect rect, std::string_view text, const TextStyle& style = {},
                    std::optional<Vec2> marks = {}, std::optional<Vec2> points = {});
  static void picture(Rect rect, std::shared_ptr<Texture> texture, Color tint = {});
  static Painter& painter();
  /// Counts the overlay passes, which can be several in a frame: one for the display, others to
  /// read what is written.
  static std::int64_t pass();

  /// Paints last in every picture. An empty function takes it away.
  static void setTopLayer(std::function<void(Painter&)> paint);

  /// Runs the overlay pass and the top layer.
  static void paint(Painter& painter);
  /// Runs the overlay pass only to read its labels; this needs no display.
  static std::vector<std::string> labels();
  struct Written {
    std::string text;
    Rect ink;                    ///< where its lines lie
    Color color;                 ///< of its letters, which tell a friend's mark from a foe's
    std::optional<Vec2> marks;   ///< what its mark points at, from the top left
    std::optional<Vec2> points;  ///< the way its mark's arrow points, down the screen positive
  };
  /// The same, with the place of each.
  static std::vector<Written> written();

  /// Where a label's lines come to lie in its rectangle.
  static Rect inkOf(Rect rect, std::string_view text, const TextStyle& style);
};

}  // namespace skyrend
