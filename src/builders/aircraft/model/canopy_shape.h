#pragma once

#include "builders/aircraft/airframe.h"
#include "builders/geometry/mesh_shapes.h"

namespace skyrend {

/// The canopy and the fairing behind it: one hump on the fuselage's back.
class CanopyShape {
 public:
  explicit CanopyShape(const Airframe& frame);

  /// `angle` runs from the crown (0) to the right sill (90).
  Vec3 point(float z, float angle) const;
  /// Where the hump meets the fuselage on the right.
  Vec3 sill(float z) const;
  /// Places for rings from one z back to another.
  std::vector<float> stations(float from, float to) const;
  /// The right half between them.
  Mesh skin(float from, float to, const std::vector<float>& angles) const;

  // Values of z.
  float front;
  float screenEnd;
  float hoodEnd;
  float back;  ///< of the glass
  float spineEnd;

 private:
  float halfWidth(float z) const;
  float crown(float z) const;

  const Hull& fuselage_;
  const CanopySheet& sheet_;
};

}  // namespace skyrend
