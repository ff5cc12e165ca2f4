#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace skyrend {

class SimAirfoil;
class SimAtmosphere;
class SimAutoAirBrake;
class SimLandingGear;

/// The flight state of one aircraft: turns its body's motion and the wind into the speeds, heights
/// and angles that everything else reads, and sets the body's drag.
class SimAircraft final : public Component {
 public:
  static constexpr int kOrder = -60;  ///< before the autopilots, the control law and the surfaces

  Ref<Body> myRigid;
  Ref<Object> transformCG;     ///< optional: its local position is the centre of mass
  Ref<SimAirfoil> alphaProbe;  ///< the surface whose angle of attack counts as the aircraft's
  Ref<SimLandingGear> simLandingGear;
  Ref<SimAutoAirBrake> simAutoAirbrake;
  Name seaLevelTag = "SeaLevel";

  bool isAI = false;
  bool isHeli = false;
  float stallSpeed = 88;               ///< m/s, indicated
  float topSpeed_kmh = 200;            ///< the airframe breaks up beyond it
  float topSpeed_ms = 0;               ///< derived at creation
  float serviceCeiling_meter = 10000;  ///< drag rises steeply above it
  float airfoil_G_limit = 12;          ///< of any one surface, in weights of the aircraft
  float maxAOA = 10;                   ///< degrees at which it stalls
  float bodyDragCo = 0;                ///< times the density: a drag rate per second
  float landingGearDrag_coef = 0.025f;
  float AirbrakeDrag_coef = 0.05f;
  float dragAltitudeFactor = 1;
  float airfoils_cl_offset = 0;  ///< added on every surface
  float airfoils_cd_offset = 0;

  Ref<SimAtmosphere> atm;
  Vec3 vWind;          ///< m/s, as last set: where the wind comes from, and how fast
  Vec3 vLift;          ///< m/s: the air rising where it flies, in thermals and over ridges
  Vec3 vW;             ///< the wind that acts: it eases towards vWind and the rising air
  Vec3 vFuseAirSpeed;  ///< m/s in world axes; each ...Local is the same in the aircraft's own
  Vec3 vFuseAirspeedLocal;
  Vec3 vFuseGndSpeed;
  Vec3 vFuseGndSpeedLocal;
  Vec3 vFuseAngular;  ///< rad/s
  Vec3 vFuseAngularLocal;
  float fwdAirspeed = 0;           ///< m/s, never negative
  float fwdIndicatedAirspeed = 0;  ///< m/s
  float upAirspeed = 0;            ///< m/s, never negative
  float fwdGndspeed = 0;           ///< m/s, signed
  float verticalSpeed = 0;         ///< m/s
  float altitude = 0;              ///< m above the sea
  float altitudeAGL = 0;           ///< m above ground or water
  RayHit hitGND;                   ///< where that was last measured
  float bankAngle = 0;             ///< degrees, left wing down positive
  float pitchAngle = 0;            ///< degrees, nose up positive
  float alpha = 0;                 ///< degrees
  float airDensity = 1;            ///< for body drag only
  bool aircraftInstable = false;   ///< the airframe is broken, and tumbles freely

  void SetAIAircraft() { isAI = true; }
  void SetWind(Vec3 wind) { vWind = wind; }
  void SetLift(Vec3 rising) { vLift = rising; }
  void GamePause();
  void GameResume();
  void GameRestart();
  void AircraftInStable() { aircraftInstable = true; }

 private:
  void onCreate() override;
  void onStart() override;
  void onStep() override;
  void onFrame() override;
  void measureAltitude();
  void probeGround();
  void updateBodyDrag();
  void updateAngularDrag();

  Ref<Object> tSeaLevel;
  std::optional<float> prevAltitude;
  Vec3 savedMyVelocity;
};

/// Whether this peer applies an aircraft's forces: those of the AI act on the master client alone.
bool simulatedHere(bool isAI);

}  // namespace skyrend
