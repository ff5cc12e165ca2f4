#pragma once

#include "builders/aircraft/airframe.h"

namespace skyrend {

/// The piece of a surface that moves: all behind a straight hinge between two ribs.
struct ControlCut {
  static ControlCut flap(const Airframe& frame);
  static ControlCut aileron(const Airframe& frame);
  static ControlCut elevator(const Airframe& frame);
  static ControlCut rudder(const Airframe& frame);

  /// The share of the chord at which the hinge line crosses a rib.
  float hingeAt(float out) const;
  Vec3 hinge(float out) const { return surface.point(out, hingeAt(out)); }
  /// Outwards along the hinge.
  Vec3 axis() const {
    return normalized(hinge(blend(from, to, 0.7f)) - hinge(blend(from, to, 0.3f)));
  }

  const SurfaceShape& surface;
  float from;  ///< m from the root
  float to;
  float fromZ;  ///< of the hinge
  float toZ;
};

}  // namespace skyrend
