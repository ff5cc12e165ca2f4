/*
 * Stands houses on the lots of the street plan, as instances of a single unit mesh. For each plot
 * near a town it walks the lots, keeps those where the town cover reaches the block's threshold,
 * and bends their places onto the map. Lots, sizes and roof colours come from the same functions
 * as the ground's street texture, so the two agree.
 */
#include "builders/maps/drawing/scenery.h"
#include "builders/maps/drawing/street_plan.h"
#include "builders/maps/structures.h"

namespace skyrend {
namespace {

constexpr float kStorey = 3.2f;   // m
constexpr float kFooting = 1.5f;  // m below the ground, for slopes

/// Its roof is the part that an instance tints, which the shader knows by its alpha.
Mesh unitHouse() {
  Mesh mesh;
  addHouse(mesh, {}, Vec3(1), 0.26f, Color::hex(0xc9bfa9).withAlpha(0), colors::kWhite);
  return mesh;
}

float storeysAt(const MapSheet& sheet, Vec2 point) {
  float storeys = 1;
  for (const MapSheet::Town& town : sheet.towns) {
    // Grows from the town's edge to a quarter of its radius: with a radius of 800 m and 5 storeys,
    // a point 500 m out gets 2.5. Where towns overlap, the taller counts.
    const float central = fractionOf(town.radius, town.radius / 4, distance(point, Vec2(town.at)));
    storeys = std::max(storeys, static_cast<float>(town.storeys) * central);
  }
  return storeys;
}

bool nearTown(const MapSheet& sheet, Rect plot) {
  return std::ranges::any_of(sheet.towns, [&](const MapSheet::Town& town) {
    return distance(plot.center(), Vec2(town.at)) <
           2 * town.radius + plot.width + StreetPlan::kBend;
  });
}

/// The plot is a square of the street plan.
std::vector<Instance> build(const Geography& geography, Rect plot) {
  const MapSheet& sheet = geography.sheet();
  std::vector<Instance> houses;
  // A plot of 800 m holds 25 lots each way, a whole number, so neighbouring plots neither share
  // nor skip one.
  const glm::ivec2 first = glm::round(plot.corner() / StreetPlan::kLot);
  const int across = nearTown(sheet, plot) ? roundToInt(plot.width / StreetPlan::kLot) : 0;
  for (int i = 0; i < across * across; ++i) {
    const glm::ivec2 lot = first + glm::ivec2(i % across, i / across);
    const StreetPlan::House house = StreetPlan::houseOn(lot);
    const Vec2 point = StreetPlan::toMap(house.center);
    if (geography.coverAt(point).town < StreetPlan::thresholdOf(lot)) continue;

    const Vec2 ridge = house.size.x > house.size.y ? Vec2(5, 0) : Vec2(0, 5);
    // The bend turns the streets, so the heading comes from two bent points, 5 m apart on the plan
    // along the longer side.
    const Vec2 along = StreetPlan::toMap(house.center + ridge) - point;
    const float storeys = std::round(storeysAt(sheet, point) * (0.6f + 0.5f * house.height));
    houses.push_back({geography.surfaceAt(point) - kUp * kFooting,
                      atan2Deg(along.x, along.y),
                      {std::min(house.size.x, house.size.y), storeys * kStorey + kFooting + 1,
                       std::max(house.size.x, house.size.y)},
                      pick(sheet.palette.roofs, house.roof).withAlpha(StreetPlan::chance(lot, 6))});
  }
  return houses;
}

}  // namespace

// The bend moves a point by up to 260 m on each axis, about 368 m in all, which a `stray` of 390 m
// covers.
std::shared_ptr<SceneryKit> SceneryKit::houses(const std::shared_ptr<const Geography>& geography) {
  return std::make_shared<SceneryKit>(SceneryKit{
      .mesh = unitHouse(),
      .material = *Library<Material>::get("materials/House"),
      .plotSize = 800,
      .reach = 4000,
      .stray = 1.5f * StreetPlan::kBend,
      .populate = [geography](Rect plot) { return build(*geography, plot); },
  });
}

}  // namespace skyrend
