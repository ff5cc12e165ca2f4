#include "builders/aircraft/flight/flight_recipe.h"

#include "game/flight/aero/airfoil_tables.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/flight/sim_atmosphere.h"

namespace skyrend {
namespace {

constexpr float kMostLift = 1.47f;     // coefficient of the whole aircraft, trimmed at the stall
constexpr float kStallAlpha = 15;      // degrees
constexpr float kPlateShare = 0.5f;    // of the wing area: the tail and the fuselage
constexpr float kPlateDrag = 0.009f;   // their coefficient, edge on
constexpr float kLeastThrust = 0.25f;  // of the weight
constexpr float kFuelDensity = 0.72f;  // kg a litre
/// Of the mass. More would leave an aircraft with unlimited fuel, which weighs none, out of trim.
constexpr float kMostFuel = 0.1f;

/// The least x in the range for which `enough` holds; it must hold for all beyond.
float leastThat(const std::function<bool(float)>& enough, float low, float high) {
  for (int i = 0; i < 24; ++i) {
    const float middle = (low + high) / 2;
    (enough(middle) ? high : low) = middle;
  }
  return high;
}

/// The greatest value of `measure` between the two speeds.
float greatest(const std::function<float(float)>& measure, float slowest, float fastest) {
  float best = -kInfinity;
  for (int i = 0; i <= 40; ++i) best = std::max(best, measure(blend(slowest, fastest, i / 40.f)));
  return best;
}

float wingCoefficient(const AirfoilTable& table, float alpha) {
  return 2 * FlightRecipe::kWingShare * coefficientAt(table, alpha) +
         2 * FlightRecipe::kAileronShare * coefficientAt(table, alpha - FlightRecipe::kWashout);
}

}  // namespace

FlightRecipe::FlightRecipe(const AircraftSheet& sheet, Trim trim)
    : mass(sheet.mass),
      weight(mass * kGravity),
      topSpeed(sheet.performance.topSpeed * kKmhToMps),
      stallSpeed(sheet.performance.stallSpeed * kKmhToMps),
      seaDensity(Air::at(0).density),
      tailArm(0.55f * sheet.length),
      fuelMass(std::min(sheet.engines.fuel * kFuelDensity, kMostFuel * mass)) {
  if (sheet.helicopter()) {
    inertia = mass * square(sheet.length) * Vec3(0.03f, 0.03f, 0.01f);
    return;
  }
  wingArea = 2 * weight / (kMostLift * seaDensity * square(stallSpeed));
  trimSpeed = trim == Trim::Cruise ? kCruise * topSpeed
                                   : std::clamp(kTrim * stallSpeed, kSlowestTrim * topSpeed,
                                                kFastestTrim * topSpeed);
  // The wing is set to fly level at the cruise with the fuselage in line, as the guns and sights
  // expect; the tailplane's setting brings the balance down to the trim speed.
  wingTrim = -levelAlpha(kCruise * topSpeed, seaDensity);
  tailTrim = levelAlpha(trimSpeed, seaDensity) + wingTrim;
  // The nose swings at 9 rad/s at top speed on every type, which the physics step can follow.
  inertia.x = 0.00937f * wingArea * tailArm * square(topSpeed);
  inertia.z = mass * square(0.14f * sheet.span);
  inertia.y = inertia.x + inertia.z;

  balanceDrag(sheet.performance.climbRate);
  gearDrag = 0.1f * thrust / (mass * seaDensity * stallSpeed);
  rateForCeiling(sheet.performance.ceiling);
  levelThrottle = levelThrottleAt(0, sheet.engines.piston());
  levelThrottleHigh = levelThrottleAt(kHighTrim, sheet.engines.piston());
  tuneControls(sheet);
}

float FlightRecipe::levelAlpha(float speed, float density) const {
  const float needed = 2 * weight / (density * square(speed) * wingArea);
  return leastThat(
      [&](float alpha) { return wingCoefficient(sections::kNaca2412.lift, alpha) >= needed; },
      -kStallAlpha, kStallAlpha);
}

float FlightRecipe::levelDrag(float speed, float density) const {
  const float coefficient = wingCoefficient(sections::kNaca2412.drag, levelAlpha(speed, density)) +
                            kPlateShare * kPlateDrag + (1 + kPlateShare) * sectionDragOffset;
  return density * speed * (speed * wingArea * coefficient / 2 + mass * bodyDrag);
}

float FlightRecipe::levelThrottleAt(float height, bool piston) const {
  // The same airspeed as at sea level is faster in thinner air, where the engines keep their rated
  // power. Thrust goes with the power and with the rpm, both of which follow the lever.
  const float density = Air::at(height).density;
  const float share = levelDrag(trimSpeed * std::sqrt(seaDensity / density), density) / thrust;
  const float idleRpm = piston ? kIdleRpm : kTurbineIdleRpm;
  const float mostRpm = piston ? kMostRpm : kTurbineMostRpm;
  return leastThat(
      [&](float throttle) {
        return throttle * blend(idleRpm, mostRpm, throttle) / mostRpm >= share;
      },
      0, 1);
}

float FlightRecipe::bestClimb() const {
  return greatest([&](float v) { return v * (thrust - levelDrag(v, seaDensity)) / weight; },
                  stallSpeed, topSpeed);
}

void FlightRecipe::balanceDrag(float climbRate) {
  // One scale runs from the cleanest surfaces (-1) by plain ones (0) to the draggiest body (1).
  const auto setDrag = [&](float amount) {
    bodyDrag = std::max(amount, 0.f) * 0.05f;
    sectionDragOffset = std::min(amount, 0.f) * kPlateDrag;
    thrust = levelDrag(topSpeed, seaDensity);
  };
  setDrag(leastThat(
      [&](float amount) {
        setDrag(amount);
        return thrust >= kLeastThrust * weight && bestClimb() >= climbRate;
      },
      -1, 1));
  onThrustFloor = bestClimb() > 1.01f * climbRate;
}

void FlightRecipe::rateForCeiling(float ceiling) {
  constexpr float kLastClimb = 0.5f;  // m/s
  const Air air = Air::at(ceiling);
  const float slowest = stallSpeed * std::sqrt(seaDensity / air.density);
  const float leastThrust =
      -greatest([&](float v) { return -levelDrag(v, air.density) - kLastClimb * weight / v; },
                slowest, 2 * topSpeed);
  const float power = leastThat(
      [&](float share) {
        return share * blend(kIdleRpm, kMostRpm, share) / kMostRpm >= leastThrust / thrust;
      },
      0, 0.9f);
  const float shortfall = SimTurbineEngine::kRatedPressure - kBoost * air.pressure_inHg;
  mostManifoldPressure = SimTurbineEngine::kClosedPressure + shortfall / (1 - power);
}

void FlightRecipe::tuneControls(const AircraftSheet& sheet) {
  using Law = SimAircraftControl;
  // Full stick pulls a quarter beyond the stall at manoeuvring speed, against the damper and the
  // angular drag.
  const float speed = std::max(Law::kFullDeflectionSpeed, 1.5f * stallSpeed);
  const float pitchRate = kGravity * (square(speed / stallSpeed) - 1) / speed;
  const float swing = 9 * speed / topSpeed;
  const float alpha = kStallAlpha - 1 + wingTrim + 2 * kRadToDeg * pitchRate / square(swing);
  elevatorGain = -(speed + 1) / Law::kElevatorShare * (1.25f * alpha + kPitchGain * pitchRate);

  // The ailerons work against 6.5 per second of damping: 4 by the law, the rest by the air.
  rollSpeed = 0.65f * topSpeed;
  const float rollPerDegree = 0.00535f * wingArea * sheet.span * square(rollSpeed) / inertia.z;
  const float rollRate = sheet.performance.rollRate * kDegToRad;
  bankGain = 4 / rollPerDegree;
  aileronGain = -(rollSpeed + 1) / Law::kAileronShare * 6.5f * rollRate / rollPerDegree;
}

}  // namespace skyrend
