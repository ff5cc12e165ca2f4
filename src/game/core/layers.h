#pragma once

#include "engine/scene/object.h"

namespace skyrend {

inline constexpr int kNoSide = 0;
inline constexpr int kAllies = 1;
inline constexpr int kAxis = 2;

/// Whoever is not with the Allies counts as their enemy.
constexpr int opposingSide(int side) { return side == kAllies ? kAxis : kAllies; }

/// What an object is to cameras, rays and collisions.
namespace layers {

inline constexpr int kDefault = 0;  ///< also wrecks, which nobody targets
inline constexpr int kWater = 4;
inline constexpr int kUi = 5;  ///< also aim spots; the floating origin leaves it in place
inline constexpr int kTerrain = 8;
inline constexpr int kArmour = 9;
/// What only the cockpit view sees. The main camera's object is here in that view.
inline constexpr int kCockpit = 10;
inline constexpr int kOutsideOnly = 11;  ///< what the cockpit view does not see: the pilot himself
inline constexpr int kScopes = 12;       ///< what only the cameras of the cockpit's screens see
inline constexpr int kAlliedUnits = 13;
inline constexpr int kAxisUnits = 15;
inline constexpr int kPropeller = 16;
inline constexpr int kWaypoint = 17;  ///< also what the spectator skips
inline constexpr int kWheelsAndDebris = 25;

// Scenery, by the distance at which it is no longer drawn.
inline constexpr int kSuperClose = 26;
inline constexpr int kVeryClose = 27;
inline constexpr int kClose = 28;
inline constexpr int kMiddle = 29;
inline constexpr int kFar = 30;
inline constexpr int kBackground = 31;

inline constexpr LayerMask kGroundMask = layerBit(kWater) | layerBit(kTerrain);
inline constexpr LayerMask kSceneryMask = kAllLayers << kSuperClose;
/// All that a vehicle can be set down on.
inline constexpr LayerMask kSurfaceMask = kGroundMask | kSceneryMask;
inline constexpr LayerMask kUnitsMask = layerBit(kAlliedUnits) | layerBit(kAxisUnits);
/// What bullets, bombs and rockets fly through.
inline constexpr LayerMask kPassThroughMask =
    layerBit(kUi) | layerBit(kPropeller) | layerBit(kWaypoint);

constexpr bool inMask(int layer, LayerMask mask) { return (mask & layerBit(layer)) != 0; }
constexpr int ofSide(int side) { return side == kAllies ? kAlliedUnits : kAxisUnits; }
constexpr int ofEnemy(int side) { return ofSide(opposingSide(side)); }

}  // namespace layers
}  // namespace skyrend
