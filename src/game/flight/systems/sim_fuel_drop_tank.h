#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// The fuel in a tank on a pylon. It feeds the aircraft until the tank is dropped.
class SimFuelDropTank final : public Component {
 public:
  float emptyWeight = 50;  ///< kg
  float maxFuel_L = 1268;  ///< divided by the consumption scale at creation
  float currentFuel_L = 1268;
  float fuelDensity = 0.81f;  ///< kg a litre

  void DropTankIden(Ref<Object> source) { source->broadcast("DropTankReply", *this); }
  void ReFuel() { currentFuel_L = maxFuel_L; }
  void Fire() { destroy(); }
  void JettisonDrop() { destroy(); }

 private:
  void onCreate() override;
  void onEnable() override { ReFuel(); }
  void SlowUpdate();
};

}  // namespace skyrend
