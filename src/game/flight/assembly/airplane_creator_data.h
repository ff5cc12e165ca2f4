#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "game/flight/assembly/part_markers.h"

namespace skyrend {

class Material;
class SimAircraftControl;
class SimLandingGear;
class SuspensionAnimator;
class WheelBrake;
class WheelCollider;

/// Records of which piece of a hand-made model plays which part, and two routines for putting a
/// vehicle together from them. The running game uses none of it.
class AirplaneCreatorData {
 public:
  struct Piece {
    Ref<Object> target;
    std::vector<Ref<Object>> childParts;
  };
  using GasTank = Piece;
  using Fuselage = Piece;

  struct WingSurface : Piece {
    std::string name;
    std::string NACA = "plate";
    float wingArea = 0;  ///< m²
    Ref<Object> controlSurfacePivot;
  };
  struct PropAnimationControl {
    Ref<Renderer> propDamaged, propSpin, propStatic;
    Name propClip;
  };
  /// The names are those of the components that take the values.
  struct Engine : Piece {
    bool isPistonEngine = true, useThrottle = true, afterBurner = false;
    float engineMinRPM = 0, engineMaxRPM = 0, engineRPM = 0;
    float engineUPResponse = 0, engineDNResponse = 0;  ///< per second
    float pistonEngine_min_manifold_pressure_inHg = 0, pistonEngine_max_manifold_pressure_inHg = 0;
    float pistonEngine_manifold_pressure = 0;  ///< inHg
    float manifold_pressure_factor = 0, PistonEngineBoostFactor = 0;
    float propThrust_speed_limit_factor = 0, engineTorqueFactor = 0;
    float jet_RPM_Thrust_ratio = 0, jet_Afterburner_Thrust = 0;

    float maxIntFuel = 0;   ///< litres
    float fuelDensity = 0;  ///< kg a litre
    float TSFC = 0, TSFC_wet = 0;
    int XP_refuel_reward_multiply = 1;

    float engineSoundPitchMin = 0, engineSoundPitchMax = 0, engineSoundPitchFactor = 0;
    float engineSoundVolumeMin = 0, engineSoundVolumeFactor = 0;
    AudioClipPtr engineSoundNear, engineSoundInternal, engineSoundFar, afterburnerSound, propStrike;

    PropAnimationControl propAnimation;
    std::vector<Ref<Renderer>> propSpinRender, propStaticRender;
    float propMaxRenderStaticRPM = 0, propAnimationFactor = 0;
    Ref<Renderer> afterBurnerRenderer, afterBurnerRenderer2;
    std::shared_ptr<Material> engineExhaust, afterBurnerMaterial;

    Ref<Renderer> meshPropDamaged, meshPropStatic;
    Ref<Object> damagedPropeller;
    Ref<BoxCollider> propDamageCollider;
    std::string physicMaterial;
    std::vector<Template> smokes;
    bool isBreakWhenOnlyExplode = false;

    std::string upgradeCode;
    EngineUpgrade defaultEngine;
    std::vector<EngineUpgrade> engineUpgrades;
  };

  struct WheelCol {
    Ref<Object> targetWheel;
    Ref<WheelCollider> originalWheelCollider;
    Ref<WheelBrake> wheelBrake;
    Ref<SuspensionAnimator> suspensionAnimator;
    Ref<Renderer> wheelRender;
    bool isSteering = false, rearSteering = false;
    Vec3 wheelColliderOffset;                            ///< m
    float wheelRadius = 0, wheelSuspensionDistance = 0;  ///< m
    AudioClipPtr wheelSoundClip;
  };

  struct Cockpit_Instrument {
    Ref<Object> targetGO, ref_Instrument;
  };

  struct PlayableGunner {
    std::string name;
    Ref<Object> newTargetGunGroup;
    std::vector<Ref<Object>> newTargetGunGroups;
    Ref<Object> platformYaw, platformPit, _camMount, tGunAim;
    Ref<SimLandingGear> simLandingGear;
    Ref<SimAircraftControl> simAircraftControl;
    float minPitAngle = 0, maxPitAngle = 0, minYawAngle = 0, maxYawAngle = 0;  ///< degrees
    float yawSense = 0, pitSense = 0, rotateSpeed = 0;
    float GunAimCalcDelay = 0, fireDelayRate = 0, fireSpeedFactorInv = 0;
    bool act = false, actOnlyGearUp = false, noAIControl = false, directControl = false;
    bool usingTelescope = false, isGunsightAlwaysOn = false, ignoreResetZoomPan = false;
    bool isMainGun = false;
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
