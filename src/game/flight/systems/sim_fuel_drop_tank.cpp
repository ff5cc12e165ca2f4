/*
 * Keeps the mass of a drop tank in step with the fuel left in it, weighed once a second.
 */
#include "game/flight/systems/sim_fuel_drop_tank.h"

#include "engine/core.h"
#include "engine/physics/body.h"
#include "game/core/global.h"

namespace skyrend {

COMPONENT(SimFuelDropTank, FIELDS(emptyWeight, maxFuel_L, currentFuel_L, fuelDensity),
          MESSAGES(DropTankIden, ReFuel, Fire, JettisonDrop, SlowUpdate));

void SimFuelDropTank::onCreate() {
  maxFuel_L /= GlobalDifficulty::fuelConsumptionScale;
  repeat("SlowUpdate", 1, 1);
}

void SimFuelDropTank::SlowUpdate() {
  const float fuel = currentFuel_L * fuelDensity * GlobalDifficulty::fuelConsumptionScale;
  // The aircraft's drain can take the fuel below zero, which must not make the tank lighter than
  // empty.
  if (const Ref<Body> body = get<Body>()) body->mass = emptyWeight + std::max(fuel, 0.f);
}

}  // namespace skyrend
