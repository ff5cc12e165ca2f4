#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/node.h"
#include "engine/math/math.h"

namespace skyrend {

class Object;

/// A place within a rectangle. Fill stretches to all of it.
enum class Anchor {
  Fill,
  Center,
  Left,
  Right,
  Top,
  Bottom,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
};

/// From (0, 0) at the top left to (1, 1) at the bottom right.
Vec2 anchorPoint(Anchor anchor);

/// Room around a rectangle. In content: 8, [across, down] or [left, top, right, bottom].
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 total() const { return {left + right, top + bottom}; }
  Rect inside(Rect rect) const;
  void read(const Node& node, Object* owner);
};

/// How a widget looks in one state.
struct Look {
  Color fill = colors::kClear;
  std::optional<Color> fade;  ///< what the fill turns into towards the bottom
  bool fadeAcross = false;    ///< or towards the right
  Color border = colors::kClear;
  Color stripe = colors::kClear;  ///< a band down the left edge
  Color color;                    ///< of text and icon
  Color outline = colors::kClear;
  Color accent;  ///< a slider's or bar's filled part, a caret, a scroll bar
  Color track = colors::kClear;
  float borderWidth = 1;
  float radius = 0;
  float size = 18;  ///< of the text
  bool bold = false;
  bool capitals = false;
  Anchor align = Anchor::Left;
  std::string icon;
  Insets padding;
  float gap = 10;  ///< between children, and between icon and text
  Vec2 minSize;
};

/// A named entry of the theme. In content: its name, or changes such as `{from: body, size: 30}`.
class Style {
 public:
  enum class State { Normal, Hover, Pressed, Disabled };

  Style() = default;
  /// Throws if the theme has none of that name.
  static Style named(std::string_view name);
  /// One of the theme's named colours.
  static Color color(std::string_view name);

  explicit operator bool() const { return looks_ != nullptr; }
  /// `on` is for a control that is ticked, chosen or focused.
  const Look& look(State state = State::Normal, bool on = false) const;

  void read(const Node& node, Object* owner);

 private:
  struct Looks;
  static Style fromNode(const Node& node);

  std::shared_ptr<const Looks> looks_;
};

}  // namespace skyrend
