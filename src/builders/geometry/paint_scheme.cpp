/*
 * Loads paint schemes by name and gives each a camouflage tile, computed point by point from its
 * upper colours. The first request for a name reads and checks the entry, makes the tile and
 * stores the result; later ones return the stored scheme. The patterns are built to repeat at the
 * tile's edges, which limits the numbers they can use. A separate shared tile holds the grime.
 */
#include "builders/geometry/paint_scheme.h"

#include <glm/gtc/noise.hpp>

#include "engine/render/texture.h"

namespace skyrend {
namespace {

constexpr int kTileSize = 256;
constexpr int kSplinters = 13;
constexpr float kEdge = 0.004f;  // of the tile: how far two colours run into each other

float tiledNoise(Vec2 uv, Vec2 cells, float seed = 0) {
  // The noise repeats after `cells`, and so after one tile, as long as these are whole numbers. A
  // seed shifts the pattern without changing that period.
  return glm::perlin(uv * cells + seed, cells);
}

/// Slanting bands, bent by noise.
Color waves(const std::vector<Color>& colors, Vec2 uv, float bend) {
  const auto count = static_cast<float>(colors.size());
  // The factors of uv must stay whole: crossing the tile then changes the sum by a whole number,
  // which wrap removes.
  const float bands =
      2 * uv.x + uv.y + bend * tiledNoise(uv, {3, 3}) + 0.3f * bend * tiledNoise(uv, {7, 7}, 3);
  const float place = wrap(bands, 1) * count;
  const auto index = std::min(static_cast<std::size_t>(place), colors.size() - 1);
  // Each band fades into the next over its last part. Multiplying by the count keeps the fade
  // equally wide in the picture: with three colours it takes 0.096 of a band.
  return blend(colors[index], colors[(index + 1) % colors.size()],
               smoothFraction(1 - 8 * kEdge * count, 1, place - static_cast<float>(index)));
}

/// Straight-edged fields: each point takes the colour of the nearest of a few scattered seeds.
Color splinter(const std::vector<Color>& colors, const std::vector<Vec2>& seeds, Vec2 uv) {
  std::pair nearest{kInfinity, Color()};
  std::pair second = nearest;
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    // Subtracting the rounded offset measures to the nearest copy of the seed, across the tile's
    // edge if need be, so the fields join up.
    const Vec2 offset = uv - seeds[i] - glm::round(uv - seeds[i]);
    const std::pair field{std::abs(offset.x + 0.3f * offset.y) + 0.7f * std::abs(offset.y),
                          colors[i % colors.size()]};
    if (field.first < second.first) second = field;
    if (second.first < nearest.first) std::swap(nearest, second);
  }
  // On a border both distances are equal and the colours mix half and half; at a difference of
  // 0.008 the nearest one's share reaches 1.
  return blend(second.second, nearest.second, 0.5f + (second.first - nearest.first) / (4 * kEdge));
}

std::shared_ptr<Texture> camouflageOf(const PaintScheme& scheme) {
  using enum PaintScheme::Pattern;
  if (scheme.upper.size() == 1) return Texture::fromImage(Image(1, 1, scheme.upper[0]));
  // A fixed seed puts the fields in the same places on each run.
  RandomStream random(7);
  std::vector<Vec2> seeds(kSplinters);
  for (Vec2& seed : seeds) seed = {random.value(), random.value()};
  return Texture::generated(kTileSize, kTileSize,
                            [colors = scheme.upper, pattern = scheme.pattern, seeds](Vec2 uv) {
                              if (pattern == Splinter) return splinter(colors, seeds, uv);
                              return waves(colors, uv, pattern == Waves ? 0.5f : 1.7f);
                            });
}

}  // namespace

const PaintScheme& PaintScheme::named(const std::string& name) {
  static std::map<std::string, PaintScheme> schemes;
  if (const auto known = schemes.find(name); known != schemes.end()) return known->second;
  const Node& entry = ContentFiles::read("vehicles/paint_schemes").require(name);
  auto scheme = entry.as<PaintScheme>();
  if (scheme.upper.empty()) entry.fail("a scheme needs an upper colour");
  scheme.camouflage = camouflageOf(scheme);
  // Stored only after everything has succeeded, so a failed entry is tried again next time. Map
  // entries stay where they are as others are added, which keeps returned references valid.
  return schemes[name] = std::move(scheme);
}

std::shared_ptr<Texture> grimeTexture() {
  static const auto texture = Texture::generated(kTileSize, kTileSize, [](Vec2 uv) {
    // Forty cells across but four down stretch the first noise into streaks; the second varies
    // them in broad patches.
    const float dirt = 0.35f * tiledNoise(uv, {40, 4}) + 0.7f * tiledNoise(uv, {6, 5}, 2);
    return Color::hex(0x1c1812).withAlpha(0.11f * smoothFraction(-0.3f, 0.8f, dirt));
  });
  return texture;
}

}  // namespace skyrend
