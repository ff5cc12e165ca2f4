#pragma once

#include "builders/aircraft/aircraft_sheet.h"

namespace skyrend {

/// The numbers that make the flight model match a sheet's public figures, in SI units. The wing
/// area is the one that gives the stall speed. The drag and the thrust give the sheet's speed at
/// sea level there, and the engine's power over height gives its top speed at the rated altitude.
///
/// Thrust does not fall with speed, so climb and top speed are told apart by the kind of drag: the
/// more of it is the body's, which grows only in proportion to the speed, the more thrust the top
/// speed needs and the better the aircraft climbs.
struct FlightRecipe {
  // Each surface's share of the wing area.
  static constexpr float kWingShare = 0.4f, kAileronShare = 0.1f;
  static constexpr float kElevatorShare = 0.08f, kStabiliserShare = 0.04f;
  static constexpr float kFinShare = 0.05f, kRudderShare = 0.05f, kFuselageShare = 0.2f;
  static constexpr float kWashout = 2;    ///< degrees: the wing tips stall last
  static constexpr float kCruise = 0.8f;  ///< of the top speed
  /// Of the stall speed: left alone it settles there, near the speed of a climb-out, so that it
  /// does not dive when a newcomer lets go after take-off. It stays within these shares of the top
  /// speed.
  static constexpr float kTrim = 1.7f, kSlowestTrim = 0.42f, kFastestTrim = 0.7f;
  static constexpr float kPitchGain = 15;
  static constexpr float kIdleRpm = 600, kMostRpm = 2700;  ///< of a piston engine
  static constexpr float kTurbineIdleRpm = 400, kTurbineMostRpm = 8700;
  static constexpr float kBoost = 1.15f;
  /// Degrees of aileron that hold the wings level against a single engine's torque, in level
  /// flight at the trim speed. The aileron's moment grows with the wing as the air's hold on a
  /// bank does, so that the torque banks every type as little hands-off: a few degrees.
  static constexpr float kTorqueAileron = 0.012f;

  /// Where it flies level with the stick let go.
  enum class Trim {
    ClimbOut,  ///< as a person flies it
    Cruise,    ///< as the computer does, at `kCruise`
  };

  explicit FlightRecipe(const AircraftSheet& sheet, Trim trim = Trim::ClimbOut);

  float mass;  ///< loaded
  float weight;
  /// The sheet's, at which handling, trim and the autopilot are tuned. It is met at `ratedHeight`.
  float topSpeed;
  float stallSpeed;
  /// Flat out at sea level, where the sheet gives that; the top speed otherwise.
  float seaLevelSpeed;
  float ratedHeight;  ///< 0 for a type whose power is not given over height
  float seaDensity;
  float span;
  float tailArm;  ///< from the centre of mass
  float fuelMass;
  Vec3 inertia;

  // The rest is for aeroplanes alone.
  float wingArea = 0;
  float wingTrim = 0;  ///< degrees
  float dihedral = 0;  ///< degrees, of each wing
  float tailTrim = 0;  ///< degrees, of the elevators and the stabiliser
  float trimSpeed = 0;
  /// 0 to 1 (y): at the trim speed it holds its height (x, m) hands-off, every `kTrimStep` up to
  /// the ceiling.
  std::vector<Vec2> levelThrottles;
  static constexpr float kTrimStep = 1000;  ///< m
  float thrust = 0;                         ///< of all engines together, at sea level
  bool piston = true;
  /// It climbs better than its sheet says, since it could not take off with less thrust.
  bool onThrustFloor = false;
  float bodyDrag = 0;
  float sectionDragOffset = 0;  ///< negative for an airframe that is cleaner than its surfaces
  float gearDrag = 0;
  float ceiling = 0;
  /// Of a piston engine: the share of its power at full throttle (y) by the outside pressure in
  /// inHg (x), rising. A supercharger stage holds its rating up to its own height, and the power
  /// falls with the air above the highest, so that it runs out at the ceiling.
  std::vector<Vec2> powerCurve;
  float mostManifoldPressure = 0;  ///< inHg at full power: what the gauge reads
  float elevatorGain = 0, aileronGain = 0, bankGain = 0;
  /// N·m of roll by a single engine's torque, per newton of its thrust.
  float engineTorque = 0;
  float rollSpeed = 0;  ///< at which it has the sheet's rate of roll

  /// Of the thrust at sea level, at full throttle.
  float thrustShare(float height) const;
  /// The best rate of climb there, m/s, and the true airspeed that gives it.
  float climbRate(float height, float* speed = nullptr) const;

 private:
  float levelAlpha(float speed, float density) const;
  float levelDrag(float speed, float density) const;
  float levelThrottleAt(float height) const;
  float levellingDihedral() const;
  /// N·m by which a degree of both ailerons rolls it at this airspeed, at sea level.
  float aileronMoment(float speed) const;
  float bestClimb() const;
  void balanceDrag(float climb);
  void rateOverHeight(const AircraftSheet& sheet);
  void tuneControls(const AircraftSheet& sheet);
};

}  // namespace skyrend
