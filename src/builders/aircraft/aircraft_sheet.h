#pragma once

#include "builders/aircraft/armament_sheet.h"
#include "builders/aircraft/shape_sheet.h"
#include "builders/nation.h"
#include "game/core/vehicle_sheets.h"

namespace skyrend {

enum class AircraftKind { Fighter, DiveBomber, Bomber, HeavyBomber, Helicopter };
enum class EngineKind { Radial, Inline, Jet, Turboshaft };

struct PerformanceSheet {
  float topSpeed = 0;    ///< km/h
  float stallSpeed = 0;  ///< km/h, flaps up
  float climbRate = 0;   ///< m/s
  float rollRate = 0;    ///< degrees a second
  float ceiling = 0;     ///< m
  /// The published speed at sea level, and the height of the top speed, where the engine gives
  /// its rated power.
  float seaLevelSpeed = 0;  ///< km/h
  float ratedAltitude = 0;  ///< m
  RECORD(topSpeed, stallSpeed, climbRate, rollRate, ceiling, seaLevelSpeed, ratedAltitude);
};

struct EnginesSheet {
  EngineKind kind = EngineKind::Inline;
  float power = 0;   ///< hp each; for a jet its thrust in kN
  float fuel = 400;  ///< litres in all
  PropellerSheet propeller;
  std::vector<NacelleSheet> nacelles;  ///< none: one engine in the fuselage
  int superchargerStages = 0;          ///< of a piston engine's supercharger, as published
  bool turbocharged = false;           ///< an exhaust turbine feeds the supercharger
  RECORD(kind, power, fuel, propeller, nacelles, superchargerStages, turbocharged);

  int count() const { return nacelles.empty() ? 1 : 2 * static_cast<int>(nacelles.size()); }
  bool piston() const { return kind == EngineKind::Radial || kind == EngineKind::Inline; }
};

/// The public figures of one aircraft: a file in content/vehicles/aircraft, named after its code.
struct AircraftSheet {
  /// Read once and kept. Throws ContentError.
  static const AircraftSheet& of(std::string_view code);

  std::string code;
  std::string name;
  Nation nation = Nation::Usa;
  AircraftKind kind = AircraftKind::Fighter;
  VehicleTemplates templates;

  float span = 0;    ///< m
  float length = 0;  ///< m
  float mass = 0;    ///< kg, loaded
  PerformanceSheet performance;
  EnginesSheet engines;
  bool hook = false;  ///< lands on carriers
  bool airbrakes = false;
  bool bombBay = false;
  bool siren = false;  ///< howls while bombs are selected

  FuselageSheet fuselage;
  SurfaceSheet wing;
  SurfaceSheet tailplane;
  SurfaceSheet fin;
  CanopySheet canopy;
  GearSheet gear;
  std::vector<PodSheet> pods;
  RotorSheet rotor;
  RotorSheet tailRotor;

  /// Schemes of content/vehicles/paint_schemes.yaml by skin number; the first is the stock one.
  std::vector<std::string> skins;
  TrimSheet trim;
  std::string panel;     ///< of content/vehicles/cockpits.yaml; empty takes the nation's
  std::string avionics;  ///< optional: a file in content/vehicles/avionics
  ArmamentSheet armament;

  RECORD(name, panel, avionics, nation, kind, templates, span, length, mass, performance, engines,
         hook, airbrakes, bombBay, siren, fuselage, wing, tailplane, fin, canopy, gear, pods, rotor,
         tailRotor, skins, trim, armament);

  bool helicopter() const { return kind == AircraftKind::Helicopter; }
  /// Dive bombers too.
  bool bomber() const { return kind != AircraftKind::Fighter && !helicopter(); }
};

}  // namespace skyrend
