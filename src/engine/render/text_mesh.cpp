/*
 * Draws a string as one sprite for each laid-out letter, placed in the plane of the object's right
 * and up axes, and submits them together with one material. The bounds are estimated from the
 * length of the string, so culling needs no layout.
 */
#include "engine/render/text_mesh.h"

#include "engine/content/registration.h"
#include "engine/render/draw_list.h"

namespace skyrend {

COMPONENT(TextMesh, BASE(Renderer), FIELDS(text, size, color, align, face));

std::shared_ptr<Material> TextMesh::plainMaterial() const {
  return Library<Material>::get("materials/Text");
}

Bounds TextMesh::bounds() const {
  // Allows one em for each byte, to both sides and up and down: 5 bytes at size 0.2 reach 1 m.
  const float reach = size * static_cast<float>(text.size());
  return Bounds::around({}, {reach, reach, 0}).transformed(object().matrix());
}

void TextMesh::submit(DrawList& list) {
  if (text.empty() || !list.wants(bounds())) return;
  const Vec3 right = object().right() * object().scale().x;
  const Vec3 up = object().up() * object().scale().y;
  for (const auto& letter : Font::layOut(text, {size, color, align, face}, {}).letters) {
    const Font::Glyph& glyph = Font::glyph(letter.face, letter.code);
    const Vec2 center = letter.pen + glyph.box.center() * size;
    const Vec2 half = glyph.box.size() * (size / 2);
    // Layout has y running down and the object's up axis runs up, hence the minus.
    list.addSprite(object().position() + right * center.x - up * center.y, right * half.x,
                   up * half.y, color, glyph.uv);
  }
  list.addScratch(shownMaterial());
}

}  // namespace skyrend
