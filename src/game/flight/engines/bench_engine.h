#pragma once

// A piston engine and a propeller described by their coefficients, as on a test bench. They take no
// part in flight, where SimTurbineEngine and SimPropThrust do the work.

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace skyrend {

class SimPropV2;

class SimPistonEngine final : public Component {
 public:
  Ref<SimPropV2> simProp;
  float throttle_input = 0;
  float throttle_idle = 0.003f;  ///< the share of power with the throttle closed
  float max_HP = 1700;
  float powerFactor = 1;
  float min_Manifold_P_inHg = 4;
  float max_Manifold_P_inHg = 29.9f;
  float gearRatio = 2.38f;  ///< engine turns for each turn of the propeller
  float engineRPM = 0;
  float enginePower_HP = 0;
  float manifold_Pressure_inHg = 0;

 private:
  void onStep() override;
};

/// Its tables have a row for each advance ratio and a column for each blade angle.
class SimPropV2 final : public Component {
 public:
  float propRPS = 0;
  std::vector<float> Ct;  ///< thrust coefficients, row after row
  std::vector<float> Cp;  ///< power coefficients
  int colCount = 0;
  float Jstep = 0;      ///< advance ratio from row to row
  float betaStart = 0;  ///< degrees of the first column
  float betaStep = 0;   ///< degrees from column to column

  /// Blends the four entries around an advance ratio and a blade angle above `betaStart`, and holds
  /// the table's edges. An empty table gives 0.
  float LookUp(float advanceRatio, float bladeAngle, std::span<const float> table) const;

 private:
  void onStart() override;
};

/// Fills propellers with the standing coefficients of the Mustang's.
class SimPropV2_P51D final : public Component {
 public:
  std::vector<Ref<SimPropV2>> simPropV2s;

 private:
  void onCreate() override;
};

/// Arms itself once its aircraft has settled after being placed. It cuts nothing.
class SimNegativeGEngineShutoff final : public Component {
 public:
  bool act = false;

 private:
  void onStart() override;
  void SlowStart() { act = true; }
};

}  // namespace skyrend
