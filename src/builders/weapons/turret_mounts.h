#pragma once

#include "builders/weapons/combatant.h"

namespace skyrend {

class GunTurretAIController;
class MultipleGunShootManager;
class PlayableGunnerManager;

/// Where a turret can point, in degrees from its mount's +z.
struct TurretArcs {
  float traverse = 180;  ///< to either side
  float elevation = 80;
  float depression = 10;
};

/// Lets a computer gunner work `guns`. `mount` stands still on the vehicle; `yaw` lies below it,
/// `pitch` below that, and the gun set below `pitch`.
GunTurretAIController& addTurret(Object& mount, Object& yaw, Object& pitch,
                                 MultipleGunShootManager& guns, const TurretArcs& arcs);

/// A radar that hands each of the vehicle's turrets the enemies in the sector that it faces.
/// "Untagged" finds all of them, and "Aircraft" only those that fly.
void addFireControl(const Combatant& vehicle, float range, Name targetTag = "Aircraft");

/// A weapon below `parent` that puts the player at the turret. `eye` is in the axes of its pitch
/// platform. Call it once the vehicle has its views.
PlayableGunnerManager& addGunnerSeat(const Combatant& vehicle, Object& parent,
                                     GunTurretAIController& turret, Vec3 eye);

}  // namespace skyrend
