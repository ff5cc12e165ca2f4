// The pictures of damage: bullet holes in a skin, and the ground after a bomb.

#include <glm/gtc/noise.hpp>

#include "engine/core.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace skyrend {

namespace {

constexpr int kDecalSize = 1024;
constexpr std::array kHolesByStage{250, 700, 1500, 2200};
constexpr Color kBareMetal = Color::hex(0xb9bcbe), kHole = Color::hex(0x08080a);
constexpr Color kScorchedEarth = Color::hex(0x17130f);

/// Each stage keeps the holes of the one before. The last is also blackened.
void paintHoles(Painter& painter, int stage) {
  constexpr float kClear = 0.96f;  // the corner beyond is the texture of all unpainted parts
  const auto anywhere = [](RandomStream& random) {
    return Vec2{random.value(), random.value()} * (kClear * kDecalSize);
  };
  RandomStream soot(2), holes(1);
  for (int i = 0; stage == std::ssize(kHolesByStage) && i < 900; ++i) {
    const Vec2 place = anywhere(soot);
    painter.circle(place, soot.range(8, 30), kHole.withAlpha(0.25f));
  }
  for (int i = 0; i < kHolesByStage[stage - 1]; ++i) {
    const Vec2 place = anywhere(holes);
    const float radius = holes.range(1.2f, 2.6f);
    painter.circle(place, 1.6f * radius, kBareMetal.withAlpha(0.8f));
    painter.circle(place, radius, kHole);
  }
}

Color craterAt(Vec2 uv) {
  const Vec2 fromCentre = 2.f * uv - 1.f;
  const float spatter =
      0.14f * glm::simplex(4.f * normalized(fromCentre)) + 0.06f * glm::simplex(14.f * uv);
  return kScorchedEarth.withAlpha(0.92f *
                                  smoothFraction(0.8f, 0.25f, length(fromCentre) + spatter));
}

}  // namespace

RESOURCES(scars) {
  for (int stage = 1; stage <= std::ssize(kHolesByStage); ++stage) {
    Library<Texture>::add("textures/bulletHoles" + toText(stage), [stage] {
      return Texture::painted(kDecalSize, kDecalSize,
                              [stage](Painter& painter) { paintHoles(painter, stage); });
    });
  }
  Library<Texture>::add("textures/crater", [] {
    return Texture::generated(128, 128, craterAt, Texture::Wrap::Clamp);
  });
}

}  // namespace skyrend
