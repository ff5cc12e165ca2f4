/*
 * Samples a map sheet once into two grids, ground height and distance from the shore, and answers
 * questions about points from them. The constructor fills both grids from a temporary Landform,
 * then levels the airfields one after another, so a later site starts from ground that earlier
 * ones may have changed. Its order matters: heightAt needs filled grids, and coverAt and place
 * need the finished airfield list.
 */
#include "builders/maps/geography.h"

#include "builders/maps/landform.h"
#include "engine/math/noise.h"

namespace skyrend {
namespace {

constexpr int kSamples = Geography::kCells + 1;
constexpr float kLowestAirfield = 3;  // m
constexpr float kLevelMargin = 90;    // m around an airfield: a cell's diagonal
constexpr float kClearing = 300;      // m
constexpr float kEmbankment = 900;    // m over which the land returns to its own height

float lookUp(const HeightField& field, Vec2 point) {
  constexpr float kPeriod = 2 * MapSheet::kSize;
  // Within the first period the remainder is the number itself, exactly, and needs no division.
  const auto wrapped = [](float along) {
    return along >= 0 && along < kPeriod ? along : glm::mod(along, kPeriod);
  };
  // Beyond the edge lie mirror images, or more of the same sea.
  const Vec2 along = point + MapSheet::kSize / 2;
  // Folds a position back onto the map. With S for kSize, a point 100 m beyond the east edge has
  // along S + 100 and folds to S - 100, which is 100 m inside that edge.
  const Vec2 folded =
      MapSheet::kSize - glm::abs(Vec2(wrapped(along.x), wrapped(along.y)) - MapSheet::kSize);
  return field.heightAt(folded.x, folded.y);
}

bool onTheMap(Vec2 point) {
  return std::max(std::abs(point.x), std::abs(point.y)) <= MapSheet::kSize / 2;
}

/// 0 in the clearings where tanks start, whose crews would see nothing from under the trees.
float overgrown(const MapSheet& sheet, Vec2 point) {
  float share = 1;
  for (const auto& start : {sheet.allies.ground, sheet.axis.ground}) {
    if (start)
      share = std::min(share, fractionOf(kClearing, 2 * kClearing, distance(point, Vec2(*start))));
  }
  return share;
}

}  // namespace

float AirfieldSite::distanceTo(Vec2 point) const {
  const Vec3 local = glm::conjugate(rotation) * (Vec3(point.x, center.y, point.y) - center);
  // Signed distance to a box. For a 1000 m runway the half size is 210 by 620 around x 120: local
  // (400, 0) gives beyond (70, -620) and so 70, while (0, 0) gives (-90, -620) and so -90.
  const Vec2 beyond =
      glm::abs(Vec2(local.x, local.z) - grounds().center()) - grounds().size() / 2.f;
  return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f);
}

std::shared_ptr<const Geography> Geography::of(std::string_view map) {
  return Library<Geography>::get(map);
}

Geography::Geography(MapSheet sheet)
    : sheet_(std::move(sheet)),
      inland_{kSamples, kSamples, kSpacing, std::vector<float>(kSamples * kSamples)} {
  // A copy, to get the same dimensions. Both grids have their full size before the rows run in
  // parallel, and each row writes only its own samples.
  heights_ = std::make_shared<HeightField>(inland_);
  const Landform landform(sheet_);
  parallelFor(kSamples, 4, [&](int row) {
    for (int column = 0; column < kSamples; ++column) {
      const Landform::Sample sample = landform.at(pointOf(column, row));
      heights_->heights[row * kSamples + column] = sample.height;
      inland_.heights[row * kSamples + column] = sample.inland;
    }
  });
  for (const MapSheet::Airfield& field : sheet_.airfields) {
    const float height = std::max(std::round(heightAt(field.at)), kLowestAirfield);
    airfields_.push_back({field.name,
                          field.side,
                          {field.at.x, height, field.at.y},
                          fromEuler(0, field.heading, 0),
                          field.length});
    level(airfields_.back());
  }
}

// Where the sea is in the way, land is made.
void Geography::level(const AirfieldSite& site) {
  const Vec2 center = (Vec2(site.center.x, site.center.z) + MapSheet::kSize / 2) / kSpacing;
  const float reach = (site.length / 2 + 2 * kEmbankment) / kSpacing;
  const glm::ivec2 low = glm::max(center - reach, 0.f);
  const glm::ivec2 high = glm::min(center + reach, float{kCells});
  for (int row = low.y; row <= high.y; ++row) {
    for (int column = low.x; column <= high.x; ++column) {
      const Vec2 point = pointOf(column, row);
      const float away = site.distanceTo(point) - kLevelMargin;
      float& height = heights_->heights[row * kSamples + column];
      float& inland = inland_.heights[row * kSamples + column];
      // Within the margin, away is zero or less, so the site counts as about 110 m inland or more.
      // Beyond it this falls by a metre per metre: without noise, made land ends 110 m out.
      inland = std::max(inland, 110 + 60 * noise(point, 500, 2, 1) - away);
      // Fades to nothing 900 m out and also over the last 60 m before the shore, so the embankment
      // does not end in a cliff at the water.
      const float pull = std::min(smoothFraction(kEmbankment, 0, away), fractionOf(0, 60, inland));
      // The sea near the site is made to shelve: 500 m from the shore the bed lies no deeper than
      // 10 m.
      height = inland > 0 ? blend(std::max(height, 0.f), site.center.y, pull)
                          : std::max(height, inland * 0.02f);
    }
  }
}

float Geography::noise(Vec2 point, float wavelength, int octaves, int salt) const {
  return fractalNoise(point / wavelength, octaves, sheet_.seed * 2000 + salt);
}

float Geography::heightAt(Vec2 point) const {
  // Around a map that is not endless, the sample at the south-west corner stands for everything
  // outside.
  return sheet_.endless || onTheMap(point) ? lookUp(*heights_, point) : heights_->heights.front();
}

float Geography::inlandAt(Vec2 point) const {
  return sheet_.endless || onTheMap(point) ? lookUp(inland_, point) : inland_.heights.front();
}

Vec3 Geography::normalAt(Vec2 point) const {
  const auto fall = [&](Vec2 step) {
    // The drop across one grid spacing. Because it uses surfaceAt, open water gives a normal
    // straight up; land that climbs eastwards as fast as it runs tilts it 45 degrees west.
    return surfaceAt(point - step).y - surfaceAt(point + step).y;
  };
  return normalized(Vec3(fall({kSpacing / 2, 0}), kSpacing, fall({0, kSpacing / 2})));
}

float Geography::highestNear(Vec2 point, float radius) const {
  // One step more than fits, so the probed disc reaches past the radius. Starting from 0 keeps the
  // result from sinking below the water surface.
  const int steps = floorToInt(radius / kSpacing) + 1;
  float highest = 0;
  for (int row = -steps; row <= steps; ++row) {
    for (int column = -steps; column <= steps; ++column) {
      if (row * row + column * column > steps * steps) continue;
      highest = std::max(highest, heightAt(point + Vec2(column, row) * kSpacing));
    }
  }
  return highest;
}

float Geography::distanceToAirfield(Vec2 point) const {
  float least = MapSheet::kSize;
  for (const AirfieldSite& site : airfields_) least = std::min(least, site.distanceTo(point));
  return least;
}

LandCover Geography::coverAt(Vec2 point) const {
  const float inland = inlandAt(point);
  if (inland < 0) return {};
  const MapSheet::Cover& cover = sheet_.cover;
  const float steep = fractionOf(0.995f, 0.95f, normalAt(point).y);
  const float usable = std::min(fractionOf(sheet_.relief.beach, sheet_.relief.beach + 90, inland),
                                fractionOf(60, 240, distanceToAirfield(point)));

  float town = 0;
  for (const MapSheet::Town& each : sheet_.towns) {
    const float out = distance(point, Vec2(each.at)) / each.radius;
    if (out < 2)
      town = std::max(town, fractionOf(1.1f, 0.55f, out + 0.6f * noise(point, 1100, 2, 2)));
  }
  town *= usable * (1 - steep);

  const float mountainous = (steep + fractionOf(200, 500, heightAt(point))) / 2;
  // Mountains add woods only where the sheet has some: with cover.woods at 0.1 their share is
  // scaled by 0.4, and at 0 it vanishes. Banks include those of rivers and lakes, since inland is
  // measured from them too.
  const float lush = cover.woods + 0.5f * mountainous * std::min(cover.woods * 4, 1.f) +
                     cover.woodedBanks * fractionOf(2200, 200, inland);
  const float woods = overgrown(sheet_, point) *
                      clamp01(lush + noise(point, 2000, 5, 3) + 0.6f * noise(point, 9000, 1, 5));
  const float farms = clamp01(cover.farms * (1.2f + 1.6f * noise(point, 6000, 2, 4)));
  return {woods * usable * fractionOf(0.4f, 0, town), town, farms * usable * (1 - steep)};
}

Vec3 Geography::place(std::string_view name) const {
  // A name used twice resolves to a place first, then a town, then an airfield, whose lookup
  // throws if nothing matches.
  if (const auto found = sheet_.places.find(std::string(name)); found != sheet_.places.end()) {
    return surfaceAt(found->second);
  }
  const auto town = std::ranges::find(sheet_.towns, name, &MapSheet::Town::name);
  return town != sheet_.towns.end() ? surfaceAt(town->at) : airfield(name).center;
}

const AirfieldSite& Geography::airfield(std::string_view name) const {
  const auto found = std::ranges::find(airfields_, name, &AirfieldSite::name);
  if (found == airfields_.end()) throw ContentError(fmt::format("the map has no \"{}\"", name));
  return *found;
}

}  // namespace skyrend
