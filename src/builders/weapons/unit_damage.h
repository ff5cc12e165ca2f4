#pragma once

#include "builders/weapons/combatant.h"
#include "game/core/kinds.h"

namespace skyrend {

class SimDamagablePart;

// Makes any vehicle damageable.

/// Its health, its side's layer, and what the player hears and sees of hits. An observer copy gets
/// no health, since its hits go to its owner.
Ref<SimDamagablePart> addHealth(const Combatant& vehicle, UnitType type, float health);

/// All that a vehicle on land needs: at the end it explodes, and `ruin` takes its place.
void addLandDamage(const Combatant& vehicle, UnitType type, float health, const Template& ruin);
/// Plates that tank shells must pierce. They have to enclose a collider of the vehicle.
void addArmour(const Combatant& vehicle, Vec3 centre, Vec3 size);

/// All that a ship needs: at the end it burns and sinks. A blast counts from the origin of each
/// collider's object, so a long hull wants several.
void addShipDamage(const Combatant& vehicle, float health);

/// Turns a copy of a vehicle's model, at and below `root`, into a burnt-out wreck that is cleared
/// away after a while.
void burnOut(Object& root);

}  // namespace skyrend
