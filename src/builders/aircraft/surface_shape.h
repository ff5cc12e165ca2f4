#pragma once

#include "builders/aircraft/shape_sheet.h"

namespace skyrend {

/// The skin of a right wing, a right tailplane or a fin, in the aircraft's axes. A place on it is
/// `out` metres from the root and a share `aft` of the chord behind the leading edge.
class SurfaceShape {
 public:
  enum class Kind { Wing, Tailplane, Fin };

  /// A cut across the surface.
  struct Rib {
    Vec3 leadingEdge;
    float chord = 0;
    float thickness = 0;  ///< m
  };

  SurfaceShape() = default;
  /// `nose` is the z of station 0.
  SurfaceShape(const SurfaceSheet& sheet, Kind kind, float nose);

  /// From the root to the tip.
  float reach() const { return reach_; }
  Rib rib(float out) const;
  /// `face` is 1 for the upper skin (a fin's left), -1 for the other and 0 for halfway between.
  Vec3 point(float out, float aft, float face = 0) const { return point(rib(out), aft, face); }
  Vec3 point(const Rib& rib, float aft, float face) const;
  /// Places for ribs between the two, closer where the outline curves.
  std::vector<float> stations(float from, float to, int perCurve) const;

 private:
  Rib straightRib(float out) const;

  SurfaceSheet sheet_;
  Kind kind_ = Kind::Wing;
  float nose_ = 0;
  float reach_ = 0;
};

}  // namespace skyrend
