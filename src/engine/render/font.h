#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace skyrend {

class Texture;

/// The faces of B612, a type made for cockpit displays.
enum class Typeface { Regular, Bold, Italic, BoldItalic, Mono, MonoBold };

enum class TextAlign {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};

struct TextStyle {
  float size = 16;  ///< the height of an em, in the units of the rectangle
  Color color;
  TextAlign align = TextAlign::TopLeft;
  Typeface face = Typeface::Regular;
  bool wrap = false;    ///< breaks lines at the rectangle's width
  bool markup = false;  ///< obeys <b>, <i>, <color=#rrggbb or a name> and <size=N>
  float lineSpacing = 1;
  float letterSpacing = 0;  ///< ems
  float outline = 0;        ///< its width; at most an eighth of the size
  Color outlineColor = colors::kBlack;
};

/// UTF-8 text set in a rectangle, with y downwards.
struct TextLayout {
  struct Letter {
    char32_t code;
    Typeface face;
    Vec2 pen;  ///< the left end of its baseline
    float advance;
    float size;
    Color color;
  };

  std::vector<Letter> letters;
  Vec2 size;
  int lines = 0;
};

/// Measures and sets text. Glyphs are kept as distance fields, which stay sharp at any size.
class Font {
 public:
  static constexpr float kLineHeight = 1.22f;  ///< ems
  static constexpr float kFieldRange = 0.15f;  ///< ems from a glyph's edge to the end of its field

  struct Glyph {
    Rect box;  ///< in ems from the pen
    Rect uv;   ///< in the atlas
  };

  /// `maxWidth` counts only for a style that wraps.
  static Vec2 measure(std::string_view text, const TextStyle& style, float maxWidth = kInfinity);
  /// Text that does not fit spills over.
  static TextLayout layOut(std::string_view text, const TextStyle& style, Rect rect);

  /// In ems.
  static float advance(Typeface face, char32_t code);
  static const Glyph& glyph(Typeface face, char32_t code);
  /// Holds every glyph asked for so far; its alpha is a half on their edges.
  static const std::shared_ptr<Texture>& atlas();
};

}  // namespace skyrend
