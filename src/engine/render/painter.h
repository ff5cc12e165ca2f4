#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/font.h"

namespace skyrend {

class Texture;

struct BoxStyle {
  Color fill;
  std::optional<Color> fillEnd;  ///< makes a gradient towards the bottom
  bool horizontal = false;       ///< or towards the right
  float radius = 0;              ///< of the corners; half the shorter side at most
  float border = 0;              ///< its width, inside the rectangle
  Color borderColor;
  float blur = 0;  ///< widens the edge, for shadows and glows
};

/// Records smooth-edged shapes, pictures and text for the display to draw in that order. Units are
/// pixels from the top left corner until they are transformed; angles are degrees clockwise.
class Painter {
 public:
  explicit Painter(Vec2 size);

  /// Forgets what it recorded and starts again on a canvas of that size. The recording keeps the
  /// room that the last one took: a picture's overlay is tens of thousands of corners, and growing
  /// their list anew for each picture had the system hand over fresh pages every time.
  void begin(Vec2 size);

  Vec2 size() const { return size_; }

  void fill(Rect rect, Color color) { box(rect, {.fill = color}); }
  void box(Rect rect, const BoxStyle& style);
  void circle(Vec2 center, float radius, Color color);
  /// `radius` is that of its outer edge.
  void ring(Vec2 center, float radius, float width, Color color);
  /// A piece of a ring, with 0 degrees at the top.
  void arc(Vec2 center, float radius, float width, float from, float to, Color color);
  void line(Vec2 from, Vec2 to, float width, Color color);
  /// Convex, or at least wholly in sight of the mean of its corners, as a star is.
  void polygon(std::span<const Vec2> corners, Color color);
  void image(Rect rect, std::shared_ptr<Texture> texture, Color tint = {}, Rect uv = {0, 0, 1, 1});
  void text(Rect rect, std::string_view text, const TextStyle& style);
  /// For those who keep a layout from one picture to the next. The style gives the outline.
  void text(const TextLayout& layout, const TextStyle& style);

  // These hold until the `restore` that matches the last `save`.
  void save() { saved_.push_back(state_); }
  void restore();
  void translate(Vec2 offset);
  void rotate(float degrees, Vec2 pivot = {});
  void scale(Vec2 factor, Vec2 pivot = {});
  /// Narrows the clip to the upright box around the rectangle.
  void clip(Rect rect);
  /// Multiplies the opacity.
  void fade(float opacity) { state_.opacity *= opacity; }

  // The recording.
  enum class Kind { Picture, Box, Glyph };
  struct Corner {
    Vec2 position;
    Vec2 uv;  ///< for a box: pixels from its centre
    Color color;
    Color edgeColor;
    Vec4 shape;  ///< box: half size, radius, border; glyph: pixels per field unit, outline
    float blur;
  };
  struct Batch {
    Kind kind;
    std::shared_ptr<Texture> texture;
    Rect clip;
    std::uint32_t first;
    std::uint32_t count;
  };
  /// Three to a triangle.
  const std::vector<Corner>& corners() const { return corners_; }
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  struct State {
    Vec2 origin;
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Rect clip;
    float opacity = 1;
  };

  Vec2 toPixels(Vec2 point) const;
  float pixelsPerUnit() const;
  void use(Kind kind, const std::shared_ptr<Texture>& texture);
  void add(Corner corner);
  void addQuad(Rect rect, Rect uv, Corner corner, const std::array<Color, 4>& colors);
  void addBand(Vec2 a, Vec2 b, Color color, Vec2 farA, Vec2 farB, Color farColor);
  void addGlyphs(const TextLayout& layout, float outline, std::optional<Color> color);

  Vec2 size_;
  State state_;
  std::vector<State> saved_;
  std::vector<Corner> corners_;
  std::vector<Batch> batches_;
};

}  // namespace skyrend
