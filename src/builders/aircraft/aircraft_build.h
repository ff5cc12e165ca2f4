#pragma once

#include "builders/aircraft/aircraft_parts.h"
#include "builders/aircraft/airframe.h"
#include "builders/vehicle_role.h"

namespace skyrend {

/// One template of one aircraft in the making. The stages below work on it in turn, for every role;
/// a stage finds what an earlier one added through `root`.
struct AircraftBuild {
  const AircraftSheet& sheet;
  VehicleRole role;
  Object& root;  ///< at the centre of mass
  Airframe airframe;
  AircraftParts parts;

  bool isPlayer() const { return role == VehicleRole::Player; }
  bool isObserver() const { return role == VehicleRole::Observer; }
  bool isAi() const { return role == VehicleRole::Ai; }
  bool isDisplay() const { return role == VehicleRole::Display; }
};

void modelStage(AircraftBuild& build);
void flightStage(AircraftBuild& build);
void controlsStage(AircraftBuild& build);
void cockpitStage(AircraftBuild& build);
void combatStage(AircraftBuild& build);
void sightsStage(AircraftBuild& build);
void cabinStage(AircraftBuild& build);
void soundStage(AircraftBuild& build);
void networkStage(AircraftBuild& build);
void recordStage(AircraftBuild& build);
void aiStage(AircraftBuild& build);

}  // namespace skyrend
