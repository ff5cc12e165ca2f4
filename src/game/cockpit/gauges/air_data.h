#pragma once

// The altimeter and the airspeed indicator, which also feed the readouts on the screen.

#include "game/cockpit/gauges/needle_gauges.h"

namespace skyrend {

class AdvancedTouchControlController;
class Text;

class ALT final : public Component {
 public:
  Ref<SimAircraft> aircraft;
  /// Optional. They turn once in 100000, 10000 and 1000 units.
  Ref<Object> indicator0000, indicator000, indicator00;
  bool isReverse = false;
  std::string RotateAxis = "Z";
  float convertFactor = kMetresToFeet;
  float displayConvertFactor = 1;  ///< from the dial's unit to the readout's
  std::string unit = "ft";
  float alt = 0;

 private:
  void onStart() override;
  void onFrame() override;
  void SlowStart();

  Ref<Text> txtAlt;
  Vec3 org00, org000, org0000;
};

/// Also raises the stall warning.
class ASI final : public TableGauge {
 public:
  Ref<SimAircraft> aircraft;
  std::vector<float> speedTable;
  float convertionFactor = kMpsToKnots;
  std::string unit = "kts";
  bool showExtraASIDisplay = false;
  float speed = 0;

  std::vector<float>& table() override { return speedTable; }

 private:
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;
  void SlowStart();
  // A wreck, or an aircraft its pilot has left, falls as it will: nobody is warned of its stall.
  void Explode() { leftUnflown(); }
  void PilotEjected() { leftUnflown(); }
  void leftUnflown();

  Ref<AdvancedTouchControlController> advancedTouchControl;
  Ref<Text> txtSpd;
  float top_speed_ms = 0;
  bool started_ = false;
  bool flown_ = true;
};

}  // namespace skyrend
