/*
 * Turns the geography of a map into the materials that its ground and sea are drawn with. Small
 * functions each answer for one point of the map, and chart() runs them over the whole of it to
 * fill a texture. The constructor works on copies of the library's materials, so one map's colours
 * do not reach another, and it finishes the inland one before the coast is copied from it.
 */
#include "builders/maps/drawing/ground_materials.h"

#include "builders/maps/drawing/ground_patterns.h"
#include "engine/math/noise.h"
#include "engine/render/texture.h"

namespace skyrend {
namespace {

constexpr float kShoreRange = 160;  // m to either side that the texture tells apart

Color waterColor(const MapSheet::Palette& palette, float depth) {
  const Color overSand = blend(palette.shallows, palette.sand, 0.6f * std::exp(-depth / 1.3f));
  // The factor of 1.02 lets the colour reach the full deep tone at about 43 m, where the bare
  // curve would only approach it.
  return blend(overSand, palette.deep, (1 - std::exp(-depth / 11)) * 1.02f);
}

Color landColor(const Geography& geography, Vec2 point, float height) {
  const MapSheet& sheet = geography.sheet();
  const MapSheet::Palette& palette = sheet.palette;
  // Height counters dryness: 300 m up takes off 0.2.
  const float dryness = 0.45f + 1.3f * fractalNoise(point / 3800.f, 6, sheet.seed) - height / 1500;
  const Color open = blend(palette.grass, palette.dry, dryness);
  const Color mown = blend(open, palette.grass.scaled(1.1f), 0.55f);
  return blend(mown, open, fractionOf(-30, 60, geography.distanceToAirfield(point)));
}

Color colorAt(const Geography& geography, Vec2 point) {
  const float inland = geography.inlandAt(point);
  const float height = geography.heightAt(point);
  const Color water = waterColor(geography.sheet().palette, std::max(-height, 0.f));
  if (inland < 0) return water;
  // Over the first 30 m the land fades in from the water's colour, half of each at 15 m. Farther
  // in, the share passes 1 and blend has to hold it there.
  return blend(water, landColor(geography, point, height), inland / 30);
}

/// 1 on a crest, less in a hollow that sees less of the sky.
float openness(const Geography& geography, Vec2 point) {
  float around = 0;
  for (const Vec2 step : {Vec2(300, 0), {-300, 0}, {0, 300}, {0, -300}}) {
    around += geography.surfaceAt(point + step).y / 4;
  }
  // Level ground gives 0.8. Full light takes 52 m above the average of the four points, and the
  // floor of 0.45 is reached 91 m below it.
  return clamp(0.8f + (geography.surfaceAt(point).y - around) / 260, 0.45f, 1);
}

Color reliefAt(const Geography& geography, Vec2 point) {
  // Two parts of the normal are enough to store, since it has length 1 and points up. The shore
  // distance goes into alpha, with 0.5 on the shoreline.
  const Vec3 normal = geography.normalAt(point) / 2.f + 0.5f;
  return {normal.x, normal.z, openness(geography, point),
          fractionOf(-kShoreRange, kShoreRange, geography.inlandAt(point))};
}

Color coverAt(const Geography& geography, Vec2 point) {
  const LandCover cover = geography.coverAt(point);
  return {cover.woods, cover.town, cover.farms};
}

std::shared_ptr<Texture> chart(const std::shared_ptr<const Geography>& geography,
                               Color (*valueAt)(const Geography&, Vec2)) {
  auto texture = Texture::generated(
      Geography::kCells, Geography::kCells,
      [=](Vec2 uv) { return valueAt(*geography, (uv - 0.5f) * MapSheet::kSize); },
      Texture::Wrap::Clamp);
  texture->makeAhead();
  return texture;
}

}  // namespace

GroundMaterials::GroundMaterials(const std::shared_ptr<const Geography>& geography)
    : inland(std::make_shared<Material>(*Library<Material>::get("materials/Ground"))),
      sea(std::make_shared<Material>(*Library<Material>::get("materials/Sea"))) {
  const MapSheet& sheet = geography->sheet();
  inland->setTexture("_MainTex", chart(geography, colorAt));
  inland->setTexture("_Relief", chart(geography, reliefAt));
  inland->setTexture("_Cover", chart(geography, coverAt));
  if (sheet.cover.farms > 0) inland->setTexture("_Fields", fieldPattern(sheet.palette));
  if (!sheet.towns.empty()) inland->setTexture("_Streets", streetPattern(sheet.palette));
  inland->setColor("_Woods", sheet.palette.woods);
  inland->setColor("_Rock", sheet.palette.rock);
  inland->setColor("_Sand", sheet.palette.sand);
  inland->setNumber("_Beach", sheet.relief.beach);

  // Copied only now, so that the coast starts with all the settings made above.
  coast = std::make_shared<Material>(*inland);
  for (const Material::Property& water : sea->properties()) {
    // Only textures and their scales are taken over. Numbers and colours of the sea are passed by,
    // so they cannot replace the ground's.
    if (!water.texture) continue;
    coast->setTexture(water.name, water.texture);
    coast->setTextureScale(water.name, water.value);
  }
  sea->setColor("_Color", sheet.palette.deep);
}

}  // namespace skyrend
