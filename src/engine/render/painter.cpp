/*
 * Turns shapes, pictures and text into triangles in screen pixels, grouped in batches that keep
 * the order of the calls. Each drawing method first calls `use`, which picks or opens a batch, and
 * then adds corners, which pass through the current transform and opacity in `add`. Boxes,
 * circles, rings and lines share one path through `box`, while arcs and polygons build their own
 * soft edges from bands of fading colour. The transform, clip and opacity live in one state that
 * `save` and `restore` stack.
 */
#include "engine/render/painter.h"

#include <algorithm>

namespace skyrend {
namespace {

constexpr float kArcStep = 6;  // degrees

// The screen's y runs downwards, hence the minus: 0 degrees gives (0, -1), the top, and 90 gives
// (1, 0), the right.
Vec2 clockwiseFromTop(float degrees) { return {sinDeg(degrees), -cosDeg(degrees)}; }
Rect around(Vec2 center, Vec2 half) {
  return {center.x - half.x, center.y - half.y, 2 * half.x, 2 * half.y};
}
std::array<Color, 4> allOf(Color color) { return {color, color, color, color}; }

}  // namespace

Painter::Painter(Vec2 size) { begin(size); }

void Painter::begin(Vec2 size) {
  size_ = size;
  // Naming the clip alone puts the axes, origin and opacity back to their defaults.
  state_ = {.clip = {0, 0, size.x, size.y}};
  saved_.clear();
  corners_.clear();
  batches_.clear();
}

void Painter::restore() {
  if (saved_.empty()) return;
  state_ = saved_.back();
  saved_.pop_back();
}

Vec2 Painter::toPixels(Vec2 point) const {
  return state_.origin + state_.xAxis * point.x + state_.yAxis * point.y;
}

float Painter::pixelsPerUnit() const {
  // The floor keeps the divisions by this finite when a transform has shrunk everything to
  // nothing.
  return std::max((length(state_.xAxis) + length(state_.yAxis)) / 2, 1e-6f);
}

void Painter::translate(Vec2 offset) { state_.origin = toPixels(offset); }

void Painter::rotate(float degrees, Vec2 pivot) {
  translate(pivot);
  const Vec2 x = state_.xAxis;
  const Vec2 y = state_.yAxis;
  // Both new axes are made from copies of the old ones, since the second line would otherwise read
  // an axis that has already turned.
  state_.xAxis = x * cosDeg(degrees) + y * sinDeg(degrees);
  state_.yAxis = y * cosDeg(degrees) - x * sinDeg(degrees);
  translate(-pivot);
}

void Painter::scale(Vec2 factor, Vec2 pivot) {
  translate(pivot);
  state_.xAxis *= factor.x;
  state_.yAxis *= factor.y;
  translate(-pivot);
}

void Painter::clip(Rect rect) {
  const Vec2 center = toPixels(rect.center());
  // Half the size of the upright box around the turned rectangle: a 10 x 10 square at 45 degrees
  // gives (0.707 * 10 + 0.707 * 10) / 2 = 7.07 each way.
  const Vec2 half =
      (glm::abs(state_.xAxis) * rect.width + glm::abs(state_.yAxis) * rect.height) / 2.f;
  const Vec2 low = glm::max(center - half, state_.clip.corner());
  const Vec2 high = glm::min(center + half, state_.clip.corner() + state_.clip.size());
  // Clips that do not overlap leave an empty rectangle, not one of negative size.
  state_.clip = {low.x, low.y, std::max(high.x - low.x, 0.f), std::max(high.y - low.y, 0.f)};
}

void Painter::use(Kind kind, const std::shared_ptr<Texture>& texture) {
  if (!batches_.empty()) {
    const Batch& last = batches_.back();
    // Only the last batch may be continued; joining an earlier one would change what is painted
    // over what.
    if (last.kind == kind && last.texture == texture && last.clip == state_.clip) return;
  }
  batches_.push_back({kind, texture, state_.clip, static_cast<std::uint32_t>(corners_.size()), 0});
}

void Painter::add(Corner corner) {
  corner.position = toPixels(corner.position);
  corner.color.a *= state_.opacity;
  corner.edgeColor.a *= state_.opacity;
  corners_.push_back(corner);
  // Counts towards the last batch, so `use` must have been called before the first corner.
  ++batches_.back().count;
}

void Painter::addQuad(Rect rect, Rect uv, Corner corner, const std::array<Color, 4>& colors) {
  static constexpr std::array<Vec2, 4> kClockwise{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  for (const int i : {0, 1, 2, 0, 2, 3}) {
    corner.position = rect.corner() + rect.size() * kClockwise[i];
    corner.uv = uv.corner() + uv.size() * kClockwise[i];
    corner.color = colors[i];
    add(corner);
  }
}

void Painter::box(Rect rect, const BoxStyle& style) {
  const Color start = style.fill;
  const Color end = style.fillEnd.value_or(start);
  const bool bordered = style.border > 0 && style.borderColor.a > 0;
  if (rect.width <= 0 || rect.height <= 0 || (start.a <= 0 && end.a <= 0 && !bordered)) return;

  const float scale = pixelsPerUnit();
  const Vec2 half = rect.size() / 2.f;
  // The quad reaches beyond the box by half the blur and half a pixel, to leave room for the soft
  // edge. At 2 pixels per unit, a box 20 wide without blur has half 10 and reach 10.25, and its uv
  // runs to 20.5 pixels against a half size of 20.
  const Vec2 reach = half + style.blur / 2 + 0.5f / scale;
  const float radius = std::min({style.radius, half.x, half.y});
  use(Kind::Box, nullptr);
  addQuad(
      around(rect.center(), reach), around({}, reach * scale),
      {.edgeColor = style.borderColor,
       .shape = Vec4(half, radius, style.border) * scale,
       .blur = style.blur * scale},
      style.horizontal ? std::array{start, end, end, start} : std::array{start, start, end, end});
}

void Painter::circle(Vec2 center, float radius, Color color) {
  box(around(center, Vec2(radius)), {.fill = color, .radius = radius});
}

// The fill is wholly transparent, and the visible border is what keeps `box` from skipping the
// shape.
void Painter::ring(Vec2 center, float radius, float width, Color color) {
  box(around(center, Vec2(radius)),
      {.fill = color.withAlpha(0), .radius = radius, .border = width, .borderColor = color});
}

void Painter::line(Vec2 from, Vec2 to, float width, Color color) {
  save();
  translate(from);
  // Turns the x axis along the line, so that a plain rectangle can stand for it: from (0, 0) to
  // (0, 10) is 90 degrees, straight down.
  rotate(atan2Deg(to.y - from.y, to.x - from.x));
  fill({0, -width / 2, distance(from, to), width}, color);
  restore();
}

// Two triangles, a-b-farB and farB-farA-a, between an edge of one colour and an edge of another.
void Painter::addBand(Vec2 a, Vec2 b, Color color, Vec2 farA, Vec2 farB, Color farColor) {
  for (const Vec2 point : {a, b}) add({.position = point, .color = color});
  for (const Vec2 point : {farB, farB, farA}) add({.position = point, .color = farColor});
  add({.position = a, .color = color});
}

// Arcs and polygons are smoothed by a band, one pixel wide, that fades out across their edge.
void Painter::arc(Vec2 center, float radius, float width, float from, float to, Color color) {
  const float edge = 0.5f / pixelsPerUnit();
  const float inner = radius - width;
  // Four radii bound three bands: fading in, solid and fading out. Radius 10 and width 4 at one
  // pixel per unit give 5.5, 6.5, 9.5 and 10.5. When the width reaches the centre, the first two
  // are both 0 and the inner fade vanishes, which leaves a slice.
  const std::array radii{std::max(inner - edge, 0.f), inner > 0 ? inner + edge : 0, radius - edge,
                         radius + edge};
  const std::array colors{color.withAlpha(0), color, color, color.withAlpha(0)};
  const float sweep = clamp(to - from, -360, 360);
  // The extra step keeps each below `kArcStep` and the count above zero: 90 degrees makes 16 steps
  // of 5.625.
  const int steps = floorToInt(std::abs(sweep) / kArcStep) + 1;
  use(Kind::Picture, nullptr);
  for (int i = 0; i < steps; ++i) {
    const float step = sweep / static_cast<float>(steps);
    const Vec2 a = clockwiseFromTop(from + step * static_cast<float>(i));
    const Vec2 b = clockwiseFromTop(from + step * static_cast<float>(i + 1));
    for (std::size_t k = 0; k + 1 < radii.size(); ++k) {
      addBand(center + a * radii[k], center + b * radii[k], colors[k], center + a * radii[k + 1],
              center + b * radii[k + 1], colors[k + 1]);
    }
  }
}

void Painter::polygon(std::span<const Vec2> corners, Color color) {
  const std::size_t count = corners.size();
  if (count < 3) return;
  Vec2 mean;
  for (const Vec2 corner : corners) mean += corner / static_cast<float>(count);

  // The side's unit normal, flipped if need be to point away from the mean, so corners may come in
  // either winding.
  const auto outwards = [&](std::size_t side) {
    const Vec2 start = corners[side % count];
    const Vec2 along = normalized(corners[(side + 1) % count] - start);
    const Vec2 normal(along.y, -along.x);
    return normal * sign(dot(normal, start - mean));
  };
  // How far a corner moves so that both its sides shift by half a pixel. At a right angle the
  // normals' dot is 0 and the shift is their sum, 1.41 long, times half a pixel. The floor of 0.25
  // limits the spike at a sharp corner. Adding `count` before taking 1 keeps the unsigned index
  // from wrapping at corner 0.
  const auto mitre = [&](std::size_t corner) {
    const Vec2 before = outwards(corner + count - 1);
    const Vec2 after = outwards(corner);
    return (before + after) / std::max(1 + dot(before, after), 0.25f) * (0.5f / pixelsPerUnit());
  };
  use(Kind::Picture, nullptr);
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 a = corners[i];
    const Vec2 b = corners[(i + 1) % count];
    const Vec2 outA = mitre(i);
    const Vec2 outB = mitre(i + 1);
    // The solid fan stops half a pixel inside the outline and the band fades to half a pixel
    // outside, so the edge lies where it was asked for.
    for (const Vec2 point : {mean, a - outA, b - outB}) add({.position = point, .color = color});
    addBand(a - outA, b - outB, color, a + outA, b + outB, color.withAlpha(0));
  }
}

void Painter::image(Rect rect, std::shared_ptr<Texture> texture, Color tint, Rect uv) {
  use(Kind::Picture, texture);
  addQuad(rect, uv, {}, allOf(tint));
}

void Painter::text(Rect rect, std::string_view text, const TextStyle& style) {
  this->text(Font::layOut(text, style, rect), style);
}

void Painter::text(const TextLayout& layout, const TextStyle& style) {
  if (layout.letters.empty()) return;
  use(Kind::Glyph, Font::atlas());
  // The outline goes first, so that the letters cover its inner part; its alpha follows the
  // text's, and the two fade together.
  if (style.outline > 0) {
    addGlyphs(layout, style.outline,
              style.outlineColor.withAlpha(style.outlineColor.a * style.color.a));
  }
  addGlyphs(layout, 0, std::nullopt);
}

void Painter::addGlyphs(const TextLayout& layout, float outline, std::optional<Color> color) {
  const float scale = pixelsPerUnit();
  // Snapping makes sense only for level text; the test on the y axis also rules out dividing by
  // zero below.
  const bool upright = state_.xAxis.y == 0 && state_.yAxis.y > 0;
  for (const TextLayout::Letter& letter : layout.letters) {
    const Font::Glyph& glyph = Font::glyph(letter.face, letter.code);
    if (glyph.box.width == 0) continue;
    Vec2 pen = letter.pen;
    if (upright) {  // small text is crisper with its baseline on the edge of a pixel
      const float baseline = toPixels(pen).y;
      // A baseline at 20.3 pixels with 2 pixels per unit moves by -0.3 / 2 = -0.15 units, onto 20.
      pen.y += (std::round(baseline) - baseline) / state_.yAxis.y;
    }
    const float range = Font::kFieldRange * letter.size * scale;
    // The outline cannot grow past what the glyph's distance field covers: with a range of 4
    // pixels, an outline of 6 is cut to 3.4.
    const float swelling = std::min(outline * scale, std::max(range - 0.6f, 0.f));
    addQuad(around(pen + glyph.box.center() * letter.size, glyph.box.size() * (letter.size / 2)),
            glyph.uv, {.shape = {2 * range, swelling, 0, 0}}, allOf(color.value_or(letter.color)));
  }
}

}  // namespace skyrend
