/*
 * Turns a map sheet into the spots where players appear. For each side, `startsOf` lists the
 * possible starts; `addDefaults` then picks from them for when no location is chosen, and
 * `addLocation` offers each as a location. Both end in `addSpots`, which lays out a row of four.
 * Spots are identified by name, built from prefix, side, difficulty and aircraft type, so the
 * formats here must agree with whatever looks them up.
 */
#include "builders/maps/starts.h"

#include "game/net/spawn/spawn_location.h"

namespace skyrend {
namespace {

using enum AircraftType;

constexpr int kSpotsOfAKind = 4;
constexpr float kAirStartHeight = 1500;    // m
constexpr float kAirStartClearance = 700;  // m above the highest ground near
constexpr float kDropHeight = 2;           // m; a vehicle sets itself down from there

/// A place to start from, and whom it suits.
struct Start {
  std::string name;
  std::string prefix;
  std::vector<AircraftType> types;
  Vec3 position;
  Quat rotation;
  Vec3 step;  ///< from one spot to the next, in its own axes
};

Quat facing(Vec2 from, Vec2 to) { return lookRotation({to.x - from.x, 0, to.y - from.y}); }

// "North Field" becomes "north_field_", which keeps the spots of different airfields apart by
// name.
std::string prefixOf(std::string_view name) { return replaced(toLower(name), " ", "_") + "_"; }

/// The one that Arcade uses for a type comes first.
std::vector<Start> startsOf(int side, const Geography& geography) {
  const MapSheet::Side& sheet = geography.sheet().of(side);
  const MapSheet::Side& enemies = geography.sheet().of(opposingSide(side));
  // The order of the list matters to `addDefaults`: the air start must stay first, and for these
  // types only airfields may follow it.
  const std::vector aircraft{land_fighter, carrier_fighter, bomber, heavy_bomber};
  // With ground at 1200 m nearby the start rises to 1900 m; below 800 m the usual 1500 m holds.
  const float height =
      std::max(kAirStartHeight, geography.highestNear(sheet.air, 3000) + kAirStartClearance);
  std::vector<Start> starts{{"Air start",
                             "airstart_",
                             aircraft,
                             {sheet.air.x, height, sheet.air.y},
                             facing(sheet.air, enemies.air),
                             {120, 0, -60}}};
  if (sheet.sea) {
    // Ships face the middle of the map, whatever the enemy's place.
    starts.push_back({"At sea",
                      "sea_",
                      {naval},
                      geography.surfaceAt(*sheet.sea),
                      facing(*sheet.sea, {}),
                      {0, 0, -300}});
  }
  if (sheet.ground) {
    // If the other side has no ground start, the middle of the map stands in for it.
    const Vec2 enemy = enemies.ground.value_or(MapPoint());
    starts.push_back({"Front line",
                      "front_",
                      {tank, infantry},
                      geography.surfaceAt(*sheet.ground),
                      facing(*sheet.ground, enemy),
                      {25, 0, 0}});
  }
  for (const AirfieldSite& site : geography.airfields()) {
    if (site.side != side) continue;
    // An airfield gives two starts of the same name and prefix: aircraft line up from the
    // threshold, the rest stand 70 m to the left of the runway's axis, opposite the apron. Their
    // types differ, so the names of their spots do too.
    starts.push_back(
        {site.name, prefixOf(site.name), aircraft, site.threshold(), site.rotation, {0, 0, 45}});
    starts.push_back({site.name,
                      prefixOf(site.name),
                      {aa, tank, infantry},
                      site.toMap({-70, 0, 0}),
                      site.rotation,
                      {0, 0, 40}});
  }
  return starts;
}

void addSpot(Object& parent, const std::string& baseName, AircraftType type, Vec3 position,
             Quat rotation) {
  // The spots of one row share a name such as "front_side_1_hard_tank".
  Object& spot =
      parent.addChild(fmt::format("{}_{}", baseName, enumName(type)), position, rotation);
  spot.setTag("spawnSpot");
  spot.add<SpawnSpotScript>();
}

void addSpots(Object& parent, const std::string& baseName, AircraftType type, const Start& start,
              const Geography& geography) {
  for (int i = 0; i < kSpotsOfAKind; ++i) {
    // The step is in the start's own axes, so the row turns with it: at an airfield the spots lie
    // 0, 45, 90 and 135 m down the runway.
    Vec3 position = start.position + start.rotation * start.step * static_cast<float>(i);
    // Ground and sea starts follow the surface under each spot, not just under the first. The air
    // start is known by its prefix alone and keeps its height.
    if (start.prefix != "airstart_") {
      position.y = geography.surfaceAt({position.x, position.z}).y + kDropHeight;
    }
    addSpot(parent, baseName, type, position, start.rotation);
  }
}

SpawnLocation& offer(Object& marker, int side, AircraftType type, const std::string& name,
                     const std::string& prefix) {
  auto& location = marker.add<SpawnLocation>();
  location.locationName = name;
  location.spawnSpotNamePrefix = prefix;
  location.spawnType = type;
  location.team_id = side;
  return location;
}

/// Arcade offers no choice of location, so it needs no spots there.
std::string baseNameOf(const SpawnLocation& location) {
  return fmt::format("{}side_{}_hard", location.spawnSpotNamePrefix, location.team_id);
}

void addLocation(Object& parent, int side, const Start& start, const Geography& geography) {
  Object& marker = parent.addChild(start.name, start.position);
  // One marker carries a `SpawnLocation` for each type that suits the start.
  for (const AircraftType type : start.types) {
    addSpots(parent, baseNameOf(offer(marker, side, type, start.name, start.prefix)), type, start,
             geography);
  }
}

void addDefaults(Object& parent, int side, const std::vector<Start>& starts,
                 const Geography& geography) {
  for (const AircraftType type :
       {land_fighter, carrier_fighter, bomber, heavy_bomber, aa, tank, infantry, naval}) {
    std::vector<const Start*> suitable;
    for (const Start& start : starts) {
      if (std::ranges::count(start.types, type) > 0) suitable.push_back(&start);
    }
    // A side without a sea start, for example, gets no default spots for ships.
    if (suitable.empty()) continue;
    // True when the air start comes first and something follows it, which for aircraft is the
    // first airfield. The bool then serves as an index: "hard" takes entry 1, the runway. Tanks
    // and ships never have the air start, so both difficulties take entry 0; so do aircraft of a
    // side without airfields.
    const bool hasRunway = suitable.size() > 1 && suitable[0] == &starts.front();
    addSpots(parent, fmt::format("side_{}_easy", side), type, *suitable[0], geography);
    addSpots(parent, fmt::format("side_{}_hard", side), type, *suitable[hasRunway], geography);
  }
}

}  // namespace

void addStarts(Object& map, const Geography& geography) {
  Object& defaults = map.addChild("DefaultStarts");
  Object& locations = map.addChild("SpawnLocations");
  for (const int side : {kAllies, kAxis}) {
    const std::vector<Start> starts = startsOf(side, geography);
    addDefaults(defaults, side, starts, geography);
    for (const Start& start : starts) addLocation(locations, side, start, geography);
  }
}

void addDeckStart(Object& deckSpot, int side) {
  constexpr Vec3 kStep{0, 0, 14};
  const std::string name =
      baseNameOf(offer(deckSpot, side, carrier_fighter, "Carrier", "carrier_"));
  for (int i = 0; i < kSpotsOfAKind; ++i) {
    // Positions are relative to the deck spot, at 0, 14, 28 and 42 m, so the row moves with it and
    // is not set down on the surface as in `addSpots`.
    addSpot(deckSpot, name, carrier_fighter, kStep * static_cast<float>(i), {});
  }
}

}  // namespace skyrend
