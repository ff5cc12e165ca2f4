#pragma once

#include "builders/maps/map_sheet.h"
#include "engine/physics/geometry.h"

namespace skyrend {

/// Turns the outlines and ridges of a sheet into natural-looking shores and heights. It may be
/// asked from several threads.
class Landform {
 public:
  struct Sample {
    float inland;  ///< m from the shore; negative at sea
    float height;  ///< m
  };

  explicit Landform(const MapSheet& sheet);

  Sample at(Vec2 point) const;

 private:
  using Curve = std::vector<Vec2>;

  float inlandOf(Vec2 point) const;
  float upliftOf(Vec2 point) const;
  float landHeight(Vec2 point, Vec2 strayed, float inland) const;
  float seaBed(Vec2 point, Vec2 strayed, float offshore) const;
  float noise(Vec2 point, float wavelength, int octaves, int salt) const;
  float crags(Vec2 point) const;

  const MapSheet& sheet_;
  float cragSpacing_ = 3000;  ///< m
  std::vector<Curve> land_, lakes_, rivers_, islands_, lagoons_, ridges_;
  // What is slow to work out and changes slowly, on a coarse grid.
  HeightField inland_, inLagoon_, uplift_;
};

}  // namespace skyrend
