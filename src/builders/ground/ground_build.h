#pragma once

#include "builders/ground/ground_sheet.h"
#include "builders/vehicle_role.h"

namespace skyrend {

class Renderer;

/// The objects of a ground vehicle's model; what it lacks is empty.
struct GroundParts {
  Ref<Object> model;  ///< on the ground; holds all the rest, and the player of the wheels' clips
  Ref<Object> hull;
  TurretParts turret;
  Ref<Renderer> leftTrack;
  Ref<Renderer> rightTrack;
  std::vector<Ref<Object>> tyres;  ///< left, then right, for each axle
};

/// One template of one ground vehicle in the making. The stages below work on it in turn. A stage
/// finds what an earlier one added through `root`.
struct GroundBuild {
  /// Of the root above the ground, m. A ray down from it must not begin under the land.
  static constexpr float kRootHeight = 1;

  const GroundSheet& sheet;
  VehicleRole role;
  Object& root;
  GroundParts parts;

  bool isPlayer() const { return role == VehicleRole::Player; }
  bool isObserver() const { return role == VehicleRole::Observer; }
  bool isAi() const { return role == VehicleRole::Ai; }
  bool isDisplay() const { return role == VehicleRole::Display; }
};

void modelStage(GroundBuild& build);
void driveStage(GroundBuild& build);
void controlsStage(GroundBuild& build);
void combatStage(GroundBuild& build);
void recordStage(GroundBuild& build);

/// What is left of it.
void buildRuin(const GroundSheet& sheet, Object& root);

}  // namespace skyrend
