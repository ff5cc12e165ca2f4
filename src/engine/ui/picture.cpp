/*
 * Draws a texture, or a plain rectangle where none is set, in the box's inner area, turned about
 * its centre.
 */
#include "engine/ui/picture.h"

#include "engine/core.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace skyrend {

COMPONENT(Picture, BASE(Box), FIELDS(texture, color, stretch));

void Picture::draw(Painter& painter) {
  Box::draw(painter);
  const Rect area = innerRect();
  painter.save();
  painter.rotate(-placement().angle, area.center());
  if (texture) {
    const Vec2 ratio = area.size() / texture->size();
    // The smaller ratio fits both sides: 200 by 100 in an area of 100 by 100 gives 0.5 and 1, so
    // it is drawn 100 by 50.
    const Vec2 size = stretch ? area.size() : texture->size() * std::min(ratio.x, ratio.y);
    const Vec2 corner = area.center() - size / 2.f;
    painter.image({corner.x, corner.y, size.x, size.y}, texture, faded(color));
  } else {
    painter.fill(area, faded(color));
  }
  painter.restore();
}

}  // namespace skyrend
