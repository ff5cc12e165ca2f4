#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/flight/cockpit_link.h"

namespace skyrend {

class Body;
class SimFuelDropTank;
class SimHeliRotor;
class SimJetThrust;
class SimPropThrust;
class SimTurbineEngine;

/// An aircraft's fuel: weighs it, burns the player's once a second, and pays a bonus for flying
/// home to refuel. The difficulty's consumption scale shrinks the tanks but not their weight.
class SimFuelConsumption final : public Component {
 public:
  static constexpr std::string_view strBonus = "Refuel & Reload Bonus: ";

  Ref<Body> aircraftRigid;  ///< its mass at start is the empty weight
  Ref<SimTurbineEngine> simTurbineEngine;
  Ref<SimPropThrust> simPropThrust;  ///< one of these three sets the rate of burn
  Ref<SimJetThrust> simJetThrust;
  Ref<SimHeliRotor> simHeliRotor;
  std::vector<Ref<Object>> dropTankRacks;
  bool isAI = false;
  bool isUnlimitedFuel = false;
  float maxIntFuel = 4500;    ///< litres; divided by the consumption scale at start
  float fuelDensity = 0.81f;  ///< kg a litre
  float TSFC = 214.2f;        ///< kg/h for each kN of a jet; lb/h for each hp of a propeller
  float TSFC_wet = 214.2f;    ///< with the afterburner lit
  float flowRate_idle_kg_per_hour = 0;
  int XP_rewardMultiply = 1;

  float emptyWeight = 9500;  ///< kg
  float currentIntFuel = 0;  ///< litres
  float currentExtFuel = 0;  ///< litres
  float totalFuel = 0;       ///< litres
  float fuelPercent = 0;     ///< of the internal capacity
  float flowRate_kg_per_hour = 0;
  float flowRate_L_per_second = 0;
  int refuelBonusXP = 0;  ///< what refuelling now would pay

  void SetAIAircraft() { isAI = true; }
  void ReFuel();
  Routine ReLoad();
  void SetFuelLoadPercent(float percent);
  void DropTankReply(Ref<SimFuelDropTank> tank);

 private:
  void onStart() override;
  void SlowStart();
  void SlowUpdate();
  void ApplyRefuelBonus();
  bool unlimited() const;
  void showFuel() const;
  float burnRate() const;  ///< kg/h
  void drain(float litres);

  std::vector<Ref<SimFuelDropTank>> dropTanksList;
  CockpitLink cockpit;
  int initial_fuel_percent = 0;
  int bonusDue = 0;
};

/// Makes a variant heavier, once the fuel model has weighed the aircraft.
class ModifyEmptyWeight final : public Component {
 public:
  Ref<SimFuelConsumption> fuelConsump;
  float extra_Weight = 0;  ///< kg

 private:
  void onStart() override;
  void SlowStart();
};

}  // namespace skyrend
