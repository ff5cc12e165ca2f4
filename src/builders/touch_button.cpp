// The plate of the 3D on-screen buttons, to match the theme's "touch" style.

#include "engine/core.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/ui/theme.h"

namespace skyrend {

constexpr Vec2 kSize{9, 4.4f};  // before the touch camera, which sees 72 from top to bottom
constexpr float kPixelsPerUnit = 20;

RESOURCES(touchButton) {
  Library<Mesh>::add("meshes/touchButton", [] {
    auto mesh = std::make_shared<Mesh>();
    const Vec2 half = kSize / 2.f;
    mesh->addFace({-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0},
                  {-half.x, -half.y, 0});
    return mesh;
  });
  Library<Texture>::add("textures/touchButton", [] {
    const Vec2 pixels = kSize * kPixelsPerUnit;
    const Look look = Style::named("touch").look();
    return Texture::painted(roundToInt(pixels.x), roundToInt(pixels.y), [=](Painter& painter) {
      painter.box(
          {0, 0, pixels.x, pixels.y},
          {.fill = look.fill, .radius = 2 * look.radius, .border = 2, .borderColor = look.border});
    });
  });
}

}  // namespace skyrend
