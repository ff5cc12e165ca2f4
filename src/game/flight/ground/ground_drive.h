#pragma once

#include "engine/core.h"
#include "game/flight/cockpit_link.h"

namespace skyrend {

class Body;
class HingeJoint;

/// What a car and a tank have in common: the player drives them by the vehicle joystick.
class GroundDrive : public Component {
 public:
  Ref<Body> mainRig;
  Ref<Object> tCG;         ///< marks the centre of mass
  float maxSpeed_ms = 13;  ///< halved at start; the drive eases off above it
  std::string speed_unit = "mph";
  float conv_factor = 2.23694f;  ///< from m/s to that unit

  float speed = 0;     ///< m/s
  float throttle = 0;  ///< as the drive has it
  float x = 0;         ///< the steering demand

 protected:
  void startDriving();
  void showSpeed() const;
  /// How well the map's ground lets a vehicle get along; 1 as a rule.
  static float terrainFactor();

  CockpitLink cockpit;
};

/// Tracks are road wheels on hinges with motors.
namespace tracks {

inline constexpr float kMotorForcePerTorque = 50;
inline constexpr float kReverseStick = -0.2f;

/// The speed that a tracked drive reckons with.
float speedOf(const Body& hull, float maxSpeed);
/// Degrees a second at full stick: half as much in reverse, and less above the top speed.
float wheelRate(float maxWheelVelocity, bool reversing, bool tooFast);
/// With no rate asked of them they lock once the vehicle is slow. A lost wheel is skipped.
void drive(const std::vector<Ref<HingeJoint>>& wheels, float rate, float motorForce, float speed);

}  // namespace tracks
}  // namespace skyrend
