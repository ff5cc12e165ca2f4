#pragma once

#include "builders/maps/map_sheet.h"
#include "engine/physics/geometry.h"

namespace skyrend {

/// A levelled airfield. In its own axes the runway runs along z through the origin.
struct AirfieldSite {
  static constexpr float kRunwayWidth = 50;  ///< m
  static constexpr float kTaxiwayX = 95;     ///< m, its centre line
  static constexpr Vec3 kApron{165, 0, 0};   ///< the centre of the service area
  static constexpr Vec2 kApronSize{120, 360};

  std::string name;
  int side = kNoSide;
  Vec3 center;
  Quat rotation;
  float length = 0;  ///< m, of the runway

  Vec3 toMap(Vec3 local) const { return center + rotation * local; }
  /// Where a take-off begins, heading along `rotation`.
  Vec3 threshold() const { return toMap({0, 0, 40 - length / 2}); }
  Vec3 apron() const { return toMap(kApron); }
  /// The mown ground, as x and z.
  Rect grounds() const { return {-90, -length / 2 - 120, 420, length + 240}; }
  /// From the edge of that; negative inside.
  float distanceTo(Vec2 point) const;
};

/// What grows and stands at a point, each 0 to 1.
struct LandCover {
  float woods = 0;  ///< there are trees above a half
  float town = 0;   ///< the share of the blocks that are built on
  float farms = 0;  ///< the share of the fields that are tilled
};

/// The land that a map sheet describes. Points are x and z from the map's centre, which lies at the
/// "SeaLevel" object. Missions are placed by asking it:
///
///     const auto map = Geography::of("Terrain_Oahu2");
///     target.setLocalPosition(map->place("Battleship Row"));
class Geography {
 public:
  static constexpr int kCells = 1024;  ///< along a side
  static constexpr float kSpacing = MapSheet::kSize / kCells;

  /// Made once for a scene. Throws if there is no such map.
  static std::shared_ptr<const Geography> of(std::string_view map);
  explicit Geography(MapSheet sheet);

  const MapSheet& sheet() const { return sheet_; }
  /// Of the land or the sea bed, exactly as things collide with it.
  float heightAt(Vec2 point) const;
  /// On the land or the water.
  Vec3 surfaceAt(Vec2 point) const { return {point.x, std::max(heightAt(point), 0.f), point.y}; }
  Vec3 normalAt(Vec2 point) const;
  /// Of the surface within that distance.
  float highestNear(Vec2 point, float radius) const;
  /// Metres from the shore; negative at sea.
  float inlandAt(Vec2 point) const;
  LandCover coverAt(Vec2 point) const;

  /// A place, town or airfield of the sheet, on the surface. Throws if there is none.
  Vec3 place(std::string_view name) const;
  const std::vector<AirfieldSite>& airfields() const { return airfields_; }
  /// Throws if there is none.
  const AirfieldSite& airfield(std::string_view name) const;
  /// From the edge of the nearest airfield; negative inside.
  float distanceToAirfield(Vec2 point) const;

  /// Its first sample lies at the south-west corner.
  const std::shared_ptr<HeightField>& heights() const { return heights_; }
  static Vec2 pointOf(int column, int row) {
    return Vec2(column, row) * kSpacing - MapSheet::kSize / 2;
  }

 private:
  void level(const AirfieldSite& site);
  float noise(Vec2 point, float wavelength, int octaves, int salt) const;

  MapSheet sheet_;
  std::shared_ptr<HeightField> heights_;
  HeightField inland_;
  std::vector<AirfieldSite> airfields_;
};

}  // namespace skyrend
