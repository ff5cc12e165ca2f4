/*
 * Works out a piston engine's speed, pressure and power from its throttle and its propeller's
 * turns, and reads propeller coefficients by blending table entries. The engine takes only propRPS
 * from the propeller, and the tables do not feed into its power.
 */
#include "game/flight/engines/bench_engine.h"

#include "engine/core.h"

namespace skyrend {

COMPONENT(SimPistonEngine, FIELDS(simProp, throttle_input, throttle_idle, max_HP, powerFactor,
                                  min_Manifold_P_inHg, max_Manifold_P_inHg, gearRatio, engineRPM,
                                  enginePower_HP, manifold_Pressure_inHg));
COMPONENT(SimPropV2, FIELDS(propRPS, Ct, Cp, colCount, Jstep, betaStart, betaStep));
COMPONENT(SimPropV2_P51D, FIELDS(simPropV2s));
COMPONENT(SimNegativeGEngineShutoff, FIELDS(act), MESSAGES(SlowStart));

void SimPistonEngine::onStep() {
  constexpr float kOutsidePressure = 29.9f;  // inHg
  // The throttle is squared, so half throttle opens 0.25 and gives 425 of 1700 HP, at 29.9 - 25.9
  // * 0.75 = 10.475 inHg. Closed, the idle share leaves 5.1 HP.
  const float open = std::max(square(throttle_input), throttle_idle);
  engineRPM = simProp->propRPS * 60 * gearRatio;
  manifold_Pressure_inHg =
      kOutsidePressure - (max_Manifold_P_inHg - min_Manifold_P_inHg) * (1 - open);
  enginePower_HP = max_HP * powerFactor * open;
}

float SimPropV2::LookUp(float advanceRatio, float bladeAngle, std::span<const float> table) const {
  // An incomplete last row is dropped by the division, and a colCount of 0 is caught before it can
  // divide.
  const int rowCount = colCount > 0 ? static_cast<int>(table.size()) / colCount : 0;
  if (rowCount == 0) return 0;
  const float row = clamp(advanceRatio / Jstep, 0, static_cast<float>(rowCount - 1));
  const float column = clamp(bladeAngle / betaStep, 0, static_cast<float>(colCount - 1));
  const int top = floorToInt(row), left = floorToInt(column);
  const auto downColumn = [&](int k) {
    // On the last row or column the neighbour is the entry itself, so nothing is read past the
    // end. With eight entries in one row and steps of 5 degrees, an angle of 5 gives the second
    // entry.
    const int bottom = std::min(top + 1, rowCount - 1);
    return blend(table[top * colCount + k], table[bottom * colCount + k], wrap(row, 1));
  };
  return blend(downColumn(left), downColumn(std::min(left + 1, colCount - 1)), wrap(column, 1));
}

void SimPropV2::onStart() { logInfo("Thrust coefficient: {}", LookUp(0.2f, 5, Ct)); }

void SimPropV2_P51D::onCreate() {
  // Filled on creation, as SimPropV2 looks up Ct when it starts.
  for (const Ref<SimPropV2> propeller : simPropV2s) {
    propeller->Ct = {0.29903f,  0.260805f, 0.242449f, 0.231525f,
                     0.204085f, 0.186f,    0.166529f, 0.151091f};
    propeller->Cp = {0.187957f, 0.248661f, 0.324321f, 0.39199f,
                     0.470088f, 0.560034f, 0.662333f, 0.775476f};
    propeller->colCount = 8;
    propeller->Jstep = 0.1f;
    propeller->betaStart = 23;
    propeller->betaStep = 5;
  }
}

void SimNegativeGEngineShutoff::onStart() { callAfter("SlowStart", 20); }

}  // namespace skyrend
