#pragma once

#include "builders/aircraft/aircraft_sheet.h"

namespace skyrend {

/// The numbers that make the flight model match a sheet's public figures, in SI units. The wing
/// area is the one that gives the stall speed, and the top speed is met at sea level.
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

  /// Where it flies level with the stick let go.
  enum class Trim {
    ClimbOut,  ///< as a person flies it
    Cruise,    ///< as the computer does, at `kCruise`
  };

  explicit FlightRecipe(const AircraftSheet& sheet, Trim trim = Trim::ClimbOut);

  float mass;  ///< loaded
  float weight;
  float topSpeed, stallSpeed;
  float seaDensity;
  float tailArm;  ///< from the centre of mass
  float fuelMass;
  Vec3 inertia;

  // The rest is for aeroplanes alone.
  float wingArea = 0;
  float wingTrim = 0;  ///< degrees
  float tailTrim = 0;  ///< degrees, of the elevators and the stabiliser
  float trimSpeed = 0;
  /// 0 to 1: at the trim speed it holds its height hands-off, at sea level and at `kHighTrim`.
  float levelThrottle = 0.5f, levelThrottleHigh = 0.5f;
  static constexpr float kHighTrim = 3000;  ///< m
  float thrust = 0;                         ///< of all engines together
  /// It climbs better than its sheet says, since it could not take off with less thrust.
  bool onThrustFloor = false;
  float bodyDrag = 0;
  float sectionDragOffset = 0;  ///< negative for an airframe that is cleaner than its surfaces
  float gearDrag = 0;
  float mostManifoldPressure = 0;  ///< inHg: the rating that runs out of power at the ceiling
  float elevatorGain = 0, aileronGain = 0, bankGain = 0;
  float rollSpeed = 0;  ///< at which it has the sheet's rate of roll

 private:
  float levelAlpha(float speed, float density) const;
  float levelDrag(float speed, float density) const;
  float levelThrottleAt(float height, bool piston) const;
  float bestClimb() const;
  void balanceDrag(float climbRate);
  void rateForCeiling(float ceiling);
  void tuneControls(const AircraftSheet& sheet);
};

}  // namespace skyrend
