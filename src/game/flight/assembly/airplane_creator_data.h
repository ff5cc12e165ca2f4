#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "game/flight/assembly/part_markers.h"

namespace skyrend {

class WheelCollider;

/// Records of which piece of a hand-made model plays which part, and two routines for putting a
/// vehicle together from them. The running game uses none of it.
class AirplaneCreatorData {
 public:
  struct Piece {
    Ref<Object> target;
    Ref<Object> farDetail;
    std::vector<Ref<Object>> childParts;
  };
  using GasTank = Piece;
  using Fuselage = Piece;

  struct WingSurface : Piece {
    std::string name;
    std::string NACA = "plate";
    float wingArea = 0;  ///< m²
    Ref<Object> controlSurfacePivot;
    Template damageSmoke;
  };
  struct PropAnimationControl {
    Ref<Renderer> propDamaged, propSpin, propStatic;
    Name propClip;
  };
  struct Engine : Piece {
    bool isPistonEngine = true;
    float engineMinRPM = 0, engineMaxRPM = 0;
    PropAnimationControl propAnimation;
    EngineUpgrade defaultEngine;
    std::vector<EngineUpgrade> engineUpgrades;
  };
  struct WheelCol {
    Ref<Object> targetWheel;
    Ref<WheelCollider> originalWheelCollider;
    bool isSteering = false, rearSteering = false;
    float wheelRadius = 0, wheelSuspensionDistance = 0;  ///< m
  };
  struct Cockpit_Instrument {
    Ref<Object> targetGO, ref_Instrument;
  };
  struct PlayableGunner {
    std::string name;
    Ref<Object> platformYaw, platformPit;
    float minPitAngle = 0, maxPitAngle = 0, minYawAngle = 0, maxYawAngle = 0;  ///< degrees
  };

  /// Adds a component of the source's type, and gives it the values of the source's fields.
  static Component& CopyComponent(Component& source, Object& destination);
  /// Empty if the copy is not a `T`.
  template <class T>
  static Ref<T> CopyComponent(Component& source, Object& destination) {
    return dynamic_cast<T*>(&CopyComponent(source, destination));
  }
  static void SetLayerRecursively(Ref<Object> object, int layer);
};

}  // namespace skyrend
