#pragma once

// The moving symbols on a cockpit's reflector glass.

#include "engine/core.h"

namespace skyrend {

class SimAircraft;
class SimPlaneAutoPilot;
class SimRangeDisplay;

/// A reticle that lags by the lead that the rate of turn demands. It moves only under the
/// no-outside-view rule.
class GyroGunsight final : public Component {
 public:
  Ref<SimAircraft> aircraft;
  Ref<SimRangeDisplay> rangeDisplay;  ///< optional
  float targetDistance = 1000;        ///< m
  float limit = 0.2f;                 ///< this and the next are in units of `multiply`
  Vec2 centerOffset;
  float compuFactor = 0.00275f;  ///< the simple law's gain
  float multiply = 1;
  float pilotEyeToGunsightDist = 0.65f;  ///< m
  int codeVersion = 0;                   ///< 0 the simple law, 1 the angular; others give no lead

 private:
  void onStart() override { rest_ = object().localPosition(); }
  void onFrame() override;
  Vec2 lead() const;

  Vec3 rest_;
};

/// Draws a ring of diamonds together as the target's range grows.
class GunsightRangeProjector final : public Component {
 public:
  Ref<SimRangeDisplay> rangeDisplay;
  std::vector<Ref<Object>> diamonds;
  float rangeFactor = 1;  ///< m², their radius times the range

 private:
  void onFrame() override;
};

/// Spins that ring.
class RectileSpinner final : public Component {
 public:
  Ref<Object> tDiamondRoot;
  float angle = 0;  ///< degrees

 private:
  void onStart() override { repeat("FastUpdate", 0.01f, 0.001f); }
  void FastUpdate();
};

/// Bars that show what the autopilot commands while it is engaged.
class SimHUDPitchBank_bar_controller final : public Component {
 public:
  Ref<SimPlaneAutoPilot> planeAutoPilot;
  Ref<Object> tPitchBar;
  Ref<Object> tBankBar;  ///< optional
  float pitch_move_factor = 0.03f, bank_move_factor = -0.03f;

 private:
  void onFrame() override;
};

}  // namespace skyrend
