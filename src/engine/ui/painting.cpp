/*
 * Paints plates and icons, the icons from shapes read out of the content. paintIcon maps the icon
 * grid onto the wanted square and hands each shape to paintShape, a second time if it is mirrored.
 * Each icon is also registered as a texture, painted by the same paintIcon, so that it can be
 * shown as a picture.
 */
#include "engine/ui/painting.h"

#include "engine/core.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace skyrend {
namespace {

constexpr float kGrid = 24;
constexpr int kIconPixels = 256;

/// One mark of an icon, on the grid. Exactly one of the first four is given.
struct Shape {
  std::vector<float> line;     ///< x, y, x, y ...
  std::vector<float> polygon;  ///< the same; convex, or shaped like a star
  std::optional<Vec3> disc;    ///< x, y, radius
  std::optional<Vec3> ring;
  float width = 2;      ///< of a line or a ring
  bool mirror = false;  ///< drawn again, mirrored left to right
  std::optional<Color> color;

  RECORD(line, polygon, disc, ring, width, mirror, color);
};

using Icons = std::map<std::string, std::vector<Shape>>;

const Icons& icons() {
  // Converted on the first call and kept, so later changes to the content do not reach paintIcon.
  static const auto kIcons = ContentFiles::read("icons").as<Icons>();
  return kIcons;
}

void paintShape(Painter& painter, const Shape& shape, bool mirrored, Color color) {
  const auto point = [&](float x, float y) { return Vec2(mirrored ? kGrid - x : x, y); };
  const auto points = [&](const std::vector<float>& numbers) {
    std::vector<Vec2> result;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
      result.push_back(point(numbers[i], numbers[i + 1]));
    }
    return result;
  };
  const std::vector<Vec2> path = points(shape.line);
  for (std::size_t i = 1; i < path.size(); ++i) {
    painter.line(path[i - 1], path[i], shape.width, color);
  }
  // Discs as wide as the line round its ends and corners; a line of a single point becomes a dot.
  for (const Vec2 joint : path) painter.circle(joint, shape.width / 2, color);
  if (!shape.polygon.empty()) painter.polygon(points(shape.polygon), color);
  if (const auto disc = shape.disc) painter.circle(point(disc->x, disc->y), disc->z, color);
  if (const auto ring = shape.ring) {
    painter.ring(point(ring->x, ring->y), ring->z, shape.width, color);
  }
}

}  // namespace

void paintPlate(Painter& painter, Rect rect, float radius, Color color) {
  if (color.a > 0 && rect.width > 0) painter.box(rect, {.fill = color, .radius = radius});
}

void paintIcon(Painter& painter, std::string_view name, Vec2 center, float size, Color tint) {
  const auto icon = icons().find(std::string(name));
  if (icon == icons().end()) return;
  painter.save();
  // Moves the origin to the icon's corner, in pixels, before the scale makes shapes count in grid
  // units. At size 48 the scale is 2, and grid point 12, 12 lands on `center`.
  painter.translate(center - size / 2);
  painter.scale(Vec2(size / kGrid));
  for (const Shape& shape : icon->second) {
    // A shape's own colour still takes the tint's opacity, so it fades with the rest.
    const Color color = shape.color ? shape.color->withAlpha(shape.color->a * tint.a) : tint;
    paintShape(painter, shape, false, color);
    if (shape.mirror) paintShape(painter, shape, true, color);
  }
  painter.restore();
}

RESOURCES(icons) {
  for (const Node& icon : ContentFiles::read("icons").entries()) {
    // Both closures hold their own copy of the name, since `icon` lasts only for one turn of the
    // loop.
    Library<Texture>::add("icons/" + icon.key(), [name = icon.key()] {
      return Texture::painted(kIconPixels, kIconPixels, [name](Painter& painter) {
        paintIcon(painter, name, Vec2(kIconPixels / 2.f), kIconPixels, colors::kWhite);
      });
    });
  }
}

}  // namespace skyrend
