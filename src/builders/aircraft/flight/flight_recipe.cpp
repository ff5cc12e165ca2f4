#include "builders/aircraft/flight/flight_recipe.h"

#include "engine/animation/animation_clip.h"
#include "game/flight/aero/airfoil_tables.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/flight/sim_atmosphere.h"

namespace skyrend {
namespace {

constexpr float kMostLift = 1.47f;     // coefficient of the whole aircraft, trimmed at the stall
constexpr float kStallAlpha = 15;      // degrees
constexpr float kDihedral = 3;         // degrees: a fighter's, which comes back from a bank
constexpr float kPlateShare = 0.5f;    // of the wing area: the tail and the fuselage
constexpr float kPlateDrag = 0.009f;   // their coefficient, edge on
constexpr float kLeastThrust = 0.3f;   // of the weight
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

/// Of the thrust at full rpm, for the share of its power range that the engine runs at: thrust goes
/// with the power and with the rpm, both of which follow the lever.
float thrustOfPower(float share, bool piston) {
  const float idleRpm = piston ? FlightRecipe::kIdleRpm : FlightRecipe::kTurbineIdleRpm;
  const float mostRpm = piston ? FlightRecipe::kMostRpm : FlightRecipe::kTurbineMostRpm;
  return share * blend(idleRpm, mostRpm, share) / mostRpm;
}

float powerForThrust(float thrustShare, bool piston) {
  constexpr float kMostPower = 1.2f;  // of the sea-level rating, where the air is kinder higher up
  return leastThat([&](float share) { return thrustOfPower(share, piston) >= thrustShare; }, 0,
                   kMostPower);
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
      seaLevelSpeed(sheet.performance.seaLevelSpeed > 0
                        ? sheet.performance.seaLevelSpeed * kKmhToMps
                        : topSpeed),
      ratedHeight(sheet.performance.seaLevelSpeed > 0 ? sheet.performance.ratedAltitude : 0),
      seaDensity(Air::at(0).density),
      span(sheet.span),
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
  // The nose swings at 9 rad/s at top speed on every type, which the physics step can follow.
  inertia.x = 0.00937f * wingArea * tailArm * square(topSpeed);
  inertia.z = mass * square(0.14f * sheet.span);
  inertia.y = inertia.x + inertia.z;
  dihedral = levellingDihedral();
  // The wing is set to fly level at the cruise with the fuselage in line, as the guns and sights
  // expect; the tailplane's setting brings the balance down to the trim speed.
  wingTrim = -levelAlpha(kCruise * topSpeed, seaDensity);
  tailTrim = levelAlpha(trimSpeed, seaDensity) + wingTrim;

  balanceDrag(sheet.performance.climbRate);
  gearDrag = 0.1f * thrust / (mass * seaDensity * stallSpeed);
  piston = sheet.engines.piston();
  rateOverHeight(sheet);
  for (float height = 0; height < ceiling + kTrimStep; height += kTrimStep) {
    levelThrottles.emplace_back(height, levelThrottleAt(height));
  }
  tuneControls(sheet);
}

float FlightRecipe::levelAlpha(float speed, float density) const {
  // A dihedral steeper than a fighter's, for which the wing's figures were fitted, tilts more of
  // its lift away from the vertical.
  const float tilt = cosDeg(dihedral) / cosDeg(kDihedral);
  const float needed = 2 * weight / (density * square(speed) * wingArea * tilt);
  return leastThat(
      [&](float alpha) { return wingCoefficient(sections::kNaca2412.lift, alpha) >= needed; },
      -kStallAlpha, kStallAlpha);
}

float FlightRecipe::levelDrag(float speed, float density) const {
  const float coefficient = wingCoefficient(sections::kNaca2412.drag, levelAlpha(speed, density)) +
                            kPlateShare * kPlateDrag + (1 + kPlateShare) * sectionDragOffset;
  return density * speed * (speed * wingArea * coefficient / 2 + mass * bodyDrag);
}

float FlightRecipe::levelThrottleAt(float height) const {
  // The same airspeed as at sea level is faster in thinner air. The lever sets the share of the
  // power that the engine has there.
  const float density = Air::at(height).density;
  const float share = levelDrag(trimSpeed * std::sqrt(seaDensity / density), density) / thrust;
  return std::min(powerForThrust(share, piston) / powerForThrust(thrustShare(height), piston), 1.f);
}

float FlightRecipe::levellingDihedral() const {
  // Banked, it slips towards the low wing until the fin's hold on the slip keeps the nose turning
  // against the damping of yaw, and the dihedral rolls it back by that slip; the turn's yaw rolls
  // it further in. A heavy's wide wing has so much roll inertia for its yaw inertia that the
  // slip's roll barely tells: it needs more dihedral to come back towards level as a fighter does.
  constexpr float kFightersYawPerRoll = 3.7f;  // yaw over roll inertia: a fighter's, or more
  constexpr float kLevelling = 2.5f;           // the power of the shortfall that it makes up
  constexpr float kMostDihedral = 10;          // degrees
  const float shortfall = kFightersYawPerRoll * inertia.z / inertia.y;
  return std::min(kDihedral * std::pow(std::max(shortfall, 1.f), kLevelling), kMostDihedral);
}

float FlightRecipe::thrustShare(float height) const {
  if (!piston) {
    // A jet's thrust thins with the air, a little less than the air does.
    constexpr float kRamDensity = 0.2f, kRamHeight = 20000;  // kg/m³, m
    return (Air::at(height).density + std::min(height / kRamHeight, kRamDensity)) / seaDensity;
  }
  if (powerCurve.empty()) return 1;
  const float pressure = Air::at(height).pressure_inHg;
  Keys<float> power;
  for (const Vec2 point : powerCurve) power.add(point.x, point.y);
  return thrustOfPower(power.at(pressure), piston);
}

float FlightRecipe::climbRate(float height, float* speed) const {
  const float density = Air::at(height).density;
  const float slowest = stallSpeed * std::sqrt(seaDensity / density);
  const float pull = thrust * thrustShare(height);
  float best = -kInfinity;
  for (int i = 0; i <= 60; ++i) {
    const float v = blend(slowest, 2 * topSpeed, i / 60.f);
    const float rate = v * (pull - levelDrag(v, density)) / weight;
    if (rate <= best) continue;
    best = rate;
    if (speed) *speed = v;
  }
  return best;
}

float FlightRecipe::aileronMoment(float speed) const {
  return 0.00535f * wingArea * span * square(speed);
}

float FlightRecipe::bestClimb() const {
  return greatest([&](float v) { return v * (thrust - levelDrag(v, seaDensity)) / weight; },
                  stallSpeed, seaLevelSpeed);
}

void FlightRecipe::balanceDrag(float climb) {
  // One scale runs from the cleanest surfaces (-1) by plain ones (0) to the draggiest body (1).
  const auto setDrag = [&](float amount) {
    bodyDrag = std::max(amount, 0.f) * 0.05f;
    sectionDragOffset = std::min(amount, 0.f) * kPlateDrag;
    thrust = levelDrag(seaLevelSpeed, seaDensity);
  };
  setDrag(leastThat(
      [&](float amount) {
        setDrag(amount);
        return thrust >= kLeastThrust * weight && bestClimb() >= climb;
      },
      -1, 1));
  onThrustFloor = bestClimb() > 1.01f * climb;
}

void FlightRecipe::rateOverHeight(const AircraftSheet& sheet) {
  constexpr float kLastClimb = 0.5f;  // m/s, at the ceiling
  constexpr float kStep = 250;        // m, between the points of the power curve
  constexpr float kBeyond = 3000;     // m: the curve reaches this far above the ceiling
  ceiling = sheet.performance.ceiling;
  mostManifoldPressure = 2 * SimTurbineEngine::kRatedPressure - SimTurbineEngine::kClosedPressure;
  if (!piston || sheet.helicopter()) return;

  // Each stage of the supercharger holds its rating up to its own height, evenly spaced up to
  // the rated altitude, where the top speed needs this share of the sea-level thrust. The first
  // stage's rating falls off from the sea-level power as it climbs.
  const float rated = std::max(ratedHeight, 1.f);
  const float ratedShare =
      ratedHeight > 0 ? levelDrag(topSpeed, Air::at(ratedHeight).density) / thrust : 1;
  const int stages = std::max(sheet.engines.superchargerStages, 1);
  const auto stageHeight = [&](int stage) { return rated * stage / stages; };
  const auto stageShare = [&](int stage) {
    return blend(1, ratedShare, static_cast<float>(stage) / stages);
  };

  // Above its height a stage's power falls with the outside pressure, as steeply as it takes to
  // leave the last climb at the ceiling.
  const Air top = Air::at(std::max(ceiling, rated + 1000));
  const float atCeiling =
      -greatest([&](float v) { return -levelDrag(v, top.density) - kLastClimb * weight / v; },
                stallSpeed * std::sqrt(seaDensity / top.density), 2 * topSpeed) /
      thrust;
  const float pressureFall = top.pressure_inHg / Air::at(rated).pressure_inHg;
  const float steepness = atCeiling < ratedShare && ceiling > rated
                              ? std::log(atCeiling / ratedShare) / std::log(pressureFall)
                              : 1;

  const auto share = [&](float height) {
    float best = 0;
    for (int stage = 1; stage <= stages; ++stage) {
      const float own = stageHeight(stage);
      float held = stageShare(stage);
      if (height > own) {
        held *= std::pow(Air::at(height).pressure_inHg / Air::at(own).pressure_inHg, steepness);
      } else if (stage == 1) {
        held = blend(1, held, height / own);
      }
      best = std::max(best, held);
    }
    return best;
  };
  powerCurve.clear();
  for (float height = 0; height <= std::max(ceiling, rated) + kBeyond; height += kStep) {
    powerCurve.emplace_back(Air::at(height).pressure_inHg, powerForThrust(share(height), piston));
  }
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
  const float rollPerDegree = aileronMoment(rollSpeed) / inertia.z;
  const float rollRate = sheet.performance.rollRate * kDegToRad;
  bankGain = 4 / rollPerDegree;
  aileronGain = -(rollSpeed + 1) / Law::kAileronShare * 6.5f * rollRate / rollPerDegree;
  engineTorque = kTorqueAileron * aileronMoment(trimSpeed) / levelDrag(trimSpeed, seaDensity);
}

}  // namespace skyrend
