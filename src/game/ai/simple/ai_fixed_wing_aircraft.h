#pragma once

#include "engine/core.h"
#include "game/core/layers.h"

namespace skyrend {

class Body;
class CharacterController;

/// Flies without the flight model: a character controller carries it forwards while it turns to a
/// target, or holds a heading and a height.
class AI_FixedWing_Aircraft final : public Component {
 public:
  enum class FlightPhase { Level, Climb, Dive, LevelManuver, TakeoffClimb, TargetTracking };

  bool heliMode = false;  ///< `tRenderer` tilts with the speed, by these degrees for each m/s:
  float heli_X_RenderFact = -0.1f, heli_Y_RenderFact = 0, heli_Z_RenderFact = 0;
  Ref<Object> tRenderer;

  Ref<Object> tTarget;
  std::string followThis_GO_Tag;  ///< if set, it takes that object for its target and keeps up
  float minTargetDistance = 30;   ///< m; nearer to that, it flies at:
  float targetTrackingSpd = 0;    ///< m/s
  float targetFwdSpeed = 0;       ///< m/s
  float targetASL = 1000;         ///< m, without a target
  float targetHDG = 0;            ///< degrees, likewise

  float altitudeError = 100;                    ///< m that it puts up with
  float pitch_bank_error = 2;                   ///< degrees, likewise
  float fwdAccelFactor = 0.5f;                  ///< 1/s
  float turnRateFactor = 0.003f;                ///< degrees a step for each degree of bank
  float pitchAngularVFactor = 0.1f;             ///< degrees a step
  float bankAngularVFactor = 0.5f;              ///< degrees a step
  float rotateSpeed = 75;                       ///< m/s; slower, it does not fly
  float minSpeed = 100, maxFwdSpeed = 385.8f;   ///< m/s
  float minAGL = 1000;                          ///< m; lower, it climbs before all else
  float maxPitchAngle = 30, maxBankAngle = 80;  ///< degrees
  float gravity = 9.8f;                         ///< m/s at which it sinks when too slow
  LayerMask terrainLayer = layers::kGroundMask;
  Ref<CharacterController> charController;
  Vec3 moveDirection;  ///< m/s in its own axes; one that starts in the air needs its z

  FlightPhase flightPhase = FlightPhase::Level;
  float myASL = 0, myAGL = 0;  ///< m
  float myBankAngle = 0;       ///< degrees, left wing down
  float myPitchAngle = 0;      ///< degrees, nose up
  bool lookAtTarget = true;    ///< it is steering

  void SetTarget(Ref<Object> target) { tTarget = target; }

 private:
  void onStart() override { repeat("SlowUpdate", 0, 1); }
  void onStep() override;
  void SlowUpdate();
  void HealthUpdate(float percent);

  void measure();
  void choosePhase();
  void sight(Quat wanted);
  float pitchStep() const;
  float stepTowards(float angle, float wanted, float step) const;
  void steer();
  void advance();

  Ref<Body> rigTarget;
  float myTargetBearing = 0;  ///< degrees, positive to the left
  float myTargetPitch = 0;    ///< degrees, positive upwards
};

}  // namespace skyrend
