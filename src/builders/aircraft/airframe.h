#pragma once

#include "builders/aircraft/aircraft_sheet.h"
#include "builders/aircraft/surface_shape.h"
#include "builders/geometry/hull.h"

namespace skyrend {

/// Where everything is on an aircraft, worked out from its sheet. Positions are in the root's axes,
/// whose origin is the centre of mass.
struct Airframe {
  struct Wheel {
    std::string name;  ///< "Left", "Right", "Nose" or "Tail"
    Vec3 centre;       ///< with the aircraft at rest on it
    float radius = 0;
    bool main = true;  ///< the others steer
  };

  explicit Airframe(const AircraftSheet& source);

  /// The z of a station of the sheet.
  float z(float station) const { return nose - station; }
  bool engineInNose() const { return sheet.engines.nacelles.empty() && !sheet.helicopter(); }
  /// The z at which a nose engine's cowling ends.
  float firewall() const;
  /// The z at which the rear fuselage begins.
  float tailJoint() const;
  /// The muzzle of a wing gun, `x` from the centreline on either side.
  Vec3 wingGun(float x) const;
  /// The muzzle of a gun on top of the nose.
  Vec3 noseGun(float x) const;
  /// Where a store hangs: under the wing, or near the centreline under the fuselage.
  Vec3 pylon(float x) const;
  /// On the skin at a station, for turrets and lamps.
  Vec3 spineAt(float station) const { return fuselage.point(z(station), 0); }
  Vec3 bellyAt(float station) const { return fuselage.point(z(station), 180); }

  const AircraftSheet& sheet;
  float nose = 0;  ///< z of its tip
  Hull fuselage;
  SurfaceShape wing;  ///< a helicopter's has no reach
  SurfaceShape tailplane;
  SurfaceShape fin;

  std::vector<Wheel> wheels;   ///< left, right, then nose or tail; on skids, their four ends
  std::vector<Vec3> engines;   ///< propeller hubs or jet intakes, from left to right
  std::vector<Vec3> exhausts;  ///< one for each engine
  Vec3 eye;                    ///< the pilot's
  Vec3 hookHinge;
  Vec3 hookTip;            ///< when lowered
  float parkedPitch = 0;   ///< degrees nose up
  float parkedHeight = 0;  ///< of the origin above the ground

 private:
  void placeEngines();
  void placeWheels();
  void placeSkids();
  void placeEye();
};

}  // namespace skyrend
