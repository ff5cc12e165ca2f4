#pragma once

// The gauges that turn one needle by one reading. One that lacks its input does nothing.

#include "engine/core.h"

namespace skyrend {

class SimAircraft;
class SimEngineExhaustTemp;
class SimFuelConsumption;
class SimTurbineEngine;

/// Finds its needle's angle in a table that belongs to its dial.
class TableGauge : public Component {
 public:
  Ref<Object> objIndicator;  ///< the needle
  std::string RotateAxis = "Z";
  bool isReverse = false;
  float UnitPerDash = 100;  ///< the reading that one step of the table stands for
  float angle = 0;          ///< degrees

  /// Degrees for each step, whatever this kind of gauge calls them.
  virtual std::vector<float>& table() = 0;

 protected:
  void onStart() override;
  float angleFor(float reading);
  void point(float reading);
  /// Closes the gap in about a second, the shorter way round.
  void ease(float reading);

  Vec3 orgAngles;

 private:
  void turnNeedle();
};

class EngineRPM final : public TableGauge {
 public:
  Ref<SimTurbineEngine> engine;
  Ref<Object> objIndicator1;  ///< optional; copies the first needle
  std::vector<float> speedTable;
  float RPM_multiply = 1;
  bool debug = false;  ///< shows `speed` instead of the engine
  float speed = 0;

  std::vector<float>& table() override { return speedTable; }

 private:
  void onFrame() override;
};

class ExhaustTemp final : public TableGauge {
 public:
  Ref<SimEngineExhaustTemp> exhaustTemp;
  std::vector<float> tempTable;
  float temp = 0;  ///< degrees

  std::vector<float>& table() override { return tempTable; }

 private:
  void onFrame() override;
};

/// Eases its needle, whose rest angle it ignores, a few times a second.
class ManifoldPressure final : public TableGauge {
 public:
  ManifoldPressure() { UnitPerDash = 10; }

  Ref<SimTurbineEngine> engine;
  std::vector<float> speedTable;
  float conversionFactor = 1;  ///< from inches of mercury
  float updatePeriod = 0.05f;  ///< s
  float pressure = 0;
  float temp = 0;  ///< degrees, the eased angle

  std::vector<float>& table() override { return speedTable; }

 private:
  void onStart() override;
  void SlowUpdate();
};

class ALT2 final : public TableGauge {
 public:
  Ref<SimAircraft> aircraft;
  Ref<Object> tNeedle;
  std::vector<float> altTable;
  float convertFactor = kMetresToFeet;
  float alt = 0;

  std::vector<float>& table() override { return altTable; }

 private:
  void onStart() override;
  void onFrame() override;
};

/// The radio altimeter: height above the ground.
class ALT_RDR final : public TableGauge {
 public:
  Ref<SimAircraft> aircraft;
  std::vector<float> altTable;
  float convFactor = kMetresToFeet;
  float alt = 0;

  std::vector<float>& table() override { return altTable; }

 private:
  void onFrame() override;
};

/// The gauges of the cabin and the fuel.
class DataGauge : public TableGauge {
 public:
  std::vector<float> dataTable;

  std::vector<float>& table() final { return dataTable; }
};

class CABIN_PRESS final : public DataGauge {
 public:
  CABIN_PRESS() { UnitPerDash = 1000; }

  Ref<SimAircraft> simAircraft;
  float convFactor = 1;  ///< from metres
  float maintainCockpitAlt = 9000;
  float CockpitAltitude = 0;
  float pressureDiff = 0;  ///< the share of the altitude that the cabin keeps out

 private:
  void onFrame() override;
};

class CABIN_PRESS_DIFF final : public DataGauge {
 public:
  CABIN_PRESS_DIFF() { UnitPerDash = 1000; }

  Ref<CABIN_PRESS> cabinPressure;

 private:
  void onFrame() override;
};

class FUEL_FLOW final : public DataGauge {
 public:
  Ref<SimFuelConsumption> simFuelConsump;
  float convFactor = 1;  ///< from kg/h
  float fflow = 0;

 private:
  void onFrame() override;
};

class FUEL_QUAN final : public DataGauge {
 public:
  Ref<SimFuelConsumption> simFuelConsump;
  float convFactor = 2.2f;  ///< from kg
  float fuel_quantity_kg = 0;
  float fuel_quantity = 0;

 private:
  void onFrame() override;
};

class FUEL_QUAN_VOL final : public DataGauge {
 public:
  Ref<SimFuelConsumption> simFuelConsump;
  float fuel_vol_L = 0;

 private:
  void onFrame() override;
};

/// Turns its needle in proportion to the fuel, and hides the screen's fuel readout where the room's
/// rules forbid it.
class FUEL final : public Component {
 public:
  Ref<SimFuelConsumption> fuelCons;
  Ref<Object> tNeedle;
  Ref<Object> tNeedle1;      ///< optional; copies the first needle
  float maxFuel_lbs = 7000;  ///< in each tank, at full deflection
  float maxAngle = 320;      ///< degrees
  std::string pivot = "Z";
  bool isReverse = false;
  float conversionFactor = 2.2f;  ///< from litres
  int numTank = 1;
  float angle = 0;  ///< degrees, where the needle is going

 private:
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

  Ref<Object> fuelDisplay;
};

}  // namespace skyrend
