#pragma once

#include "builders/metalwork/turret.h"
#include "builders/nation.h"
#include "game/core/kinds.h"
#include "game/core/vehicle_sheets.h"

namespace skyrend {

/// Each side's track. A wheel is [z, height, radius].
struct TracksSheet {
  float x = 1;  ///< of its middle
  float width = 0.3f;
  Vec3 front;  ///< the toothed wheel, unless the track is driven from the rear
  Vec3 rear;
  bool rearDrive = false;
  std::vector<float> roadWheels;  ///< the z of each
  float roadWheelRadius = 0.25f;
  bool bogies = false;         ///< the road wheels hang in twos
  std::vector<float> rollers;  ///< the z of those that carry the upper run
  RECORD(x, width, front, rear, rearDrive, roadWheels, roadWheelRadius, bogies, rollers);
};

/// A pair of wheels with tyres. Those ahead of the middle steer.
struct AxleSheet {
  float z = 0;
  float x = 0.9f;
  float radius = 0.5f;
  float width = 0.28f;
  RECORD(z, x, radius, width);
};

/// A national marking on a flat plate.
struct MarkingSheet {
  Vec3 at;
  Vec3 facing = kRight;  ///< one that faces to a side is on the other side too
  float size = 0.5f;
  RECORD(at, facing, size);
};

/// The public figures of one tank, car, half-track or gun: a file in content/vehicles/ground, named
/// after its code. Lengths are metres from the ground under its middle. It drives on what it has:
/// tracks, axles, both, or neither.
struct GroundSheet {
  /// Read once and kept. Throws ContentError.
  static const GroundSheet& of(std::string_view code);

  std::string code;
  std::string name;
  Nation nation = Nation::Usa;
  VehicleTemplates templates;
  float mass = 1000;   ///< kg
  float topSpeed = 0;  ///< km/h
  float power = 0;     ///< hp
  UnitType armour = UnitType::GND;
  float health = 500;
  int tier = 0;       ///< 0 to 2
  std::string paint;  ///< a scheme of content/vehicles/paint_schemes.yaml

  StructureSheet hull;
  std::optional<TracksSheet> tracks;
  std::vector<AxleSheet> axles;
  MountingSheet turret;
  std::vector<MarkingSheet> markings;
  RECORD(name, nation, templates, mass, topSpeed, power, armour, health, tier, paint, hull, tracks,
         axles, turret, markings);

  AircraftType type() const { return isAntiAircraft() ? AircraftType::aa : AircraftType::tank; }
  static std::string ruinPath(const std::string& code) { return "ground/ruins/" + code; }
  bool isTank() const { return tracks && axles.empty(); }
  bool drives() const { return tracks || !axles.empty(); }
  bool isAntiAircraft() const { return turret.gun.elevation.y > 60; }
};

}  // namespace skyrend
