/*
 * Computes the tiling textures of land and water texel by texel from noise. Where a coordinate is
 * scaled for noise or sites, the scale is a multiple of the period given with it, so opposite
 * edges meet. Fields and streets are coloured from a map's palette and built at each call, while
 * the other three need no palette and are registered by name. Streets are read from StreetPlan,
 * the same source the standing houses use.
 */
#include "builders/maps/drawing/ground_patterns.h"

#include "builders/maps/drawing/street_plan.h"

namespace skyrend {
namespace {

constexpr int kSide = 1024;  // texels

struct Site {
  glm::ivec2 cell;  ///< within the pattern's period
  Vec2 offset;      ///< of the point from the site
  float margin;     ///< to the border with the next site
};

/// The nearest of the points scattered one to a cell.
Site nearestSite(Vec2 point, int period) {
  Site best{{}, Vec2(9), 0};
  float second = 9;
  for (int i = 0; i < 9; ++i) {
    const glm::ivec2 cell = glm::ivec2(glm::floor(point)) + glm::ivec2(i % 3 - 1, i / 3 - 1);
    // The key wraps so that sites repeat: with a period of 6, cell 6 takes the noise of cell 0.
    // Adding the period first keeps cell -1 from a negative remainder and makes it 5.
    const glm::ivec2 key = (cell + period) % period;
    const Vec2 offset =
        point - Vec2(cell) - Vec2(cellNoise(key.x, key.y, 1), cellNoise(key.x, key.y, 2));
    // Must run before `best` changes, because the larger of the two distances is the one that can
    // be second. Distances of 0.5, 0.3 and 0.4 in turn leave 0.3 as the best and 0.4 as the
    // second.
    second = std::min(second, std::max(length(offset), length(best.offset)));
    if (length(offset) < length(best.offset)) best = {key, offset};
  }
  // Zero on the border, where both sites are equally far; 0.3 and 0.4 give 0.05.
  best.margin = (second - length(best.offset)) / 2;
  return best;
}

// Lanes part the estates, each of which is cut into strips at an angle of its own.
Color fieldAt(const MapSheet::Palette& palette, Vec2 uv) {
  constexpr int kEstates = 6;
  constexpr Vec2 kFieldsPerEstate{5.5f, 3};
  const Site estate = nearestSite(uv * float{kEstates}, kEstates);
  const int seed = estate.cell.x + kEstates * estate.cell.y;
  const float angle = 180 * cellNoise(0, 0, seed);
  Vec2 place = kFieldsPerEstate * Vec2(dot(estate.offset, {cosDeg(angle), sinDeg(angle)}),
                                       dot(estate.offset, {-sinDeg(angle), cosDeg(angle)}));
  // Every row is shifted and stretched by its own amount, so field ends do not line up from one
  // row to the next.
  place.x = (place.x + cellNoise(floorToInt(place.y), 1, seed)) *
            (0.6f + cellNoise(floorToInt(place.y), 2, seed));
  const glm::ivec2 field = glm::floor(place);
  const auto chance = [&](int salt) { return cellNoise(field.x, field.y, seed * 8 + salt); };

  Color color = blend(pick(palette.crops, chance(1)), palette.grass, 0.35f * chance(2))
                    .scaled(0.9f + 0.2f * chance(3) + 0.025f * std::sin(place.x * 44));
  const Vec2 toEdge = (0.5f - glm::abs(place - Vec2(field) - 0.5f)) / kFieldsPerEstate;
  // Subtracting 0.008 starts an estate's hedge beside the lane instead of under it.
  const float hedge =
      fractionOf(0.009f, 0.003f, std::min({toEdge.x, toEdge.y, estate.margin - 0.008f}));
  color = blend(color, palette.woods, hedge * (0.55f + smoothNoise(uv * 160.f, 3, 160)));
  color = blend(color, blend(palette.sand, palette.rock, 0.45f),
                fractionOf(0.008f, 0.003f, estate.margin));
  // The estate's part outweighs the field's, so fields of one estate tend to be tilled at similar
  // shares of farms. The sum stays between 0.1 and 0.95.
  return color.withAlpha(0.1f + 0.5f * cellNoise(1, 1, seed) + 0.35f * chance(4));
}

Color streetAt(const MapSheet::Palette& palette, Vec2 uv) {
  constexpr float kBlock = 2 * StreetPlan::kLot;
  constexpr float kHalfStreet = 4.5f;  // m
  // The plan repeats after 32 lots of 32 m, which makes 1024 m over 1024 texels, one metre each.
  const Vec2 onPlan = uv * (StreetPlan::kLot * StreetPlan::kLots);
  const glm::ivec2 lot = glm::floor(onPlan / StreetPlan::kLot);
  const StreetPlan::House house = StreetPlan::houseOn(lot);
  const auto underRoof = [&](Vec2 point) {
    return glm::all(glm::lessThan(glm::abs(point - house.center), house.size / 2.f - 1.f));
  };
  // Distance to the middle of the nearest street, which lies on multiples of 64 m: 67 gives 3 and
  // is street, 70 gives 6 and is not.
  const Vec2 toStreet = kBlock / 2 - glm::abs(glm::mod(onPlan, kBlock) - kBlock / 2);

  Color color = blend(Color::hex(0x8a806e), palette.woods.scaled(1.2f),
                      0.45f + 2 * fractalNoise(uv * 48.f, 3, 4, 48));
  // Later layers cover earlier ones: the street, then the shadow thrown 2 m and 4 m aside, then
  // the roof over its own shadow.
  if (std::min(toStreet.x, toStreet.y) < kHalfStreet) color = Color::hex(0x8f8a80);
  if (underRoof(onPlan - Vec2(2, 4))) color = color.scaled(0.6f);
  if (underRoof(onPlan)) color = pick(palette.roofs, house.roof);
  return color.withAlpha(StreetPlan::thresholdOf(lot));
}

float bumpsAt(Vec2 uv) { return std::abs(fractalNoise(uv * 6.f, 5, 7, 6)); }

/// Red is mottling at all scales, green the crowns of trees, blue and alpha the slopes of bumps,
/// against the bumps of the next pixels along and across.
Color detailAt(Vec2 uv, float bump, float along, float across) {
  constexpr int kCrowns = 48;
  const Site crown = nearestSite(uv * float{kCrowns}, kCrowns);
  const float mottle = 0.3f * fractalNoise(uv * 5.f, 3, 5, 5) +
                       0.3f * fractalNoise(uv * 30.f, 2, 6, 30) +
                       0.14f * smoothNoise(uv * 150.f, 8, 150);
  return {0.5f + mottle,
          (0.55f + 0.45f * cellNoise(crown.cell.x, crown.cell.y, 3)) *
              (1 - 1.1f * dot(crown.offset, crown.offset)),
          0.5f + 9 * (bump - along), 0.5f + 9 * (bump - across)};
}

/// Each pixel's bumps are made once, for its own slopes and its neighbours'.
Image detailImage() {
  constexpr int kSide = 512;
  // The last pixels read one step past the edge; the noise repeats there, so slopes match across
  // the seam.
  constexpr int kBeyond = kSide + 1;  // a row and a column past the edge
  const auto centreOf = [](int x, int y) { return (Vec2(x, y) + 0.5f) / Vec2(kSide); };
  std::vector<float> bumps(kBeyond * kBeyond);
  parallelFor(kBeyond, 16, [&](int y) {
    for (int x = 0; x < kBeyond; ++x) bumps[y * kBeyond + x] = bumpsAt(centreOf(x, y));
  });
  Image image(kSide, kSide);
  // Needs all the bumps in place, since each pixel also reads the row after its own.
  parallelFor(kSide, 16, [&](int y) {
    for (int x = 0; x < kSide; ++x) {
      const float* here = &bumps[y * kBeyond + x];
      image.set(x, y, detailAt(centreOf(x, y), here[0], here[1], here[kBeyond]));
    }
  });
  return image;
}

/// Red and green are the slopes of a spectrum of waves that run roughly one way.
Color wavesAt(Vec2 uv) {
  constexpr int kWaves = 56;
  Vec2 slope;
  for (int i = 0; i < kWaves; ++i) {
    const float angle = 20 + 150 * (cellNoise(i, 0) - 0.5f);
    // Whole numbers of crests make each wave meet itself at the texture's edge. Lengths run from 4
    // to 44 before rounding, so the vector never rounds to zero and can be normalized.
    const Vec2 crests =
        glm::round(Vec2(cosDeg(angle), sinDeg(angle)) * (4 * std::pow(11.f, cellNoise(i, 1))));
    slope += normalized(crests) * std::cos(2 * kPi * (dot(crests, uv) + cellNoise(i, 2)));
  }
  return {0.5f + slope.x / 28, 0.5f + slope.y / 28, 0};
}

Color seaPatchesAt(Vec2 uv) {
  return colors::kWhite.scaled(0.5f + 0.8f * fractalNoise(uv * Vec2(4, 8), 6, 9, 4));
}

}  // namespace

std::shared_ptr<Texture> fieldPattern(const MapSheet::Palette& palette) {
  auto texture =
      Texture::generated(kSide, kSide, [palette](Vec2 uv) { return fieldAt(palette, uv); });
  texture->makeAhead();
  return texture;
}

std::shared_ptr<Texture> streetPattern(const MapSheet::Palette& palette) {
  auto texture =
      Texture::generated(kSide, kSide, [palette](Vec2 uv) { return streetAt(palette, uv); });
  texture->makeAhead();
  return texture;
}

RESOURCES(groundPatterns) {
  Library<Texture>::add("textures/groundDetail",
                        [] { return Texture::deferred(512, 512, detailImage); });
  Library<Texture>::add("textures/waves", [] { return Texture::generated(256, 256, wavesAt); });
  Library<Texture>::add("textures/seaPatches",
                        [] { return Texture::generated(256, 256, seaPatchesAt); });
}

}  // namespace skyrend
