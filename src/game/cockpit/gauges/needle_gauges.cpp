/*
 * Drives the single-needle gauges for engine, height, cabin and fuel. A table gauge saves its
 * needle's rest angles at the start; then its subclass converts a reading to the dial's unit and
 * calls point to jump to the new angle or ease to glide there, both using the subclass's own
 * table. ManifoldPressure does its own smoothing, and FUEL uses a plain proportion instead of a
 * table.
 */
#include "game/cockpit/gauges/needle_gauges.h"

#include "game/cockpit/gauges/needle.h"
#include "game/core/global.h"
#include "game/core/settings/global_network.h"
#include "game/core/show.h"
#include "game/flight/engines/sim_engine_exhaust_temp.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/systems/sim_fuel_consumption.h"

namespace skyrend {
namespace {

constexpr float kFuelNeedleRate = 5;  // 1/s

/// The tanks are shrunk by the consumption scale; the gauges show them at their true size.
float trueLitres(const SimFuelConsumption& fuel) {
  // At a scale of 4, a load of 1000 litres is held as 250 and returned as 1000.
  return fuel.currentIntFuel * GlobalDifficulty::fuelConsumptionScale;
}

void copyRotation(Ref<Object> from, Ref<Object> to) {
  if (from && to) to->setRotation(from->rotation());
}

}  // namespace

COMPONENT(TableGauge, FIELDS(objIndicator, RotateAxis, isReverse, UnitPerDash, angle));

void TableGauge::onStart() { orgAngles = restAngles(objIndicator); }

float TableGauge::angleFor(float reading) {
  return negatedIf(isReverse, tableAngle(reading, UnitPerDash, table()));
}

void TableGauge::point(float reading) {
  angle = angleFor(reading);
  turnNeedle();
}

void TableGauge::ease(float reading) {
  // Here angle is the eased value kept between frames, not the target. The clamp keeps a frame
  // longer than a second from overshooting.
  angle += deltaAngle(angle, angleFor(reading)) * clamp01(Clock::delta());
  turnNeedle();
}

void TableGauge::turnNeedle() {
  // A needle resting at 30 with a table angle of 60 stands at 90. Starting from the saved angles,
  // not the present ones, keeps the turns from adding up.
  turnPart(objIndicator, orgAngles, RotateAxis,
           orgAngles[axisIndex(RotateAxis).value_or(0)] + angle);
}

COMPONENT(EngineRPM, BASE(TableGauge),
          FIELDS(engine, objIndicator1, speedTable, RPM_multiply, debug, speed));

void EngineRPM::onFrame() {
  if (!engine && !debug) return;
  speed = RPM_multiply * (debug ? speed : engine->engineRPM);
  point(speed);
  copyRotation(objIndicator, objIndicator1);
}

COMPONENT(ExhaustTemp, BASE(TableGauge), FIELDS(exhaustTemp, tempTable, temp));

void ExhaustTemp::onFrame() {
  if (!exhaustTemp) return;
  temp = exhaustTemp->exhaustTemp;
  point(temp);
}

COMPONENT(ManifoldPressure, BASE(TableGauge),
          FIELDS(engine, speedTable, conversionFactor, updatePeriod, pressure, temp),
          MESSAGES(SlowUpdate));

void ManifoldPressure::onStart() {
  // This override replaces the base start, so it must call it to have the rest angles saved.
  TableGauge::onStart();
  repeat("SlowUpdate", 0, updatePeriod);
}

void ManifoldPressure::SlowUpdate() {
  if (!engine) return;
  pressure = engine->pistonEngine_manifold_pressure * conversionFactor;
  angle = angleFor(pressure);
  // Blended as a plain number, so a sweep from 10 to 300 degrees rises through 150 instead of
  // going back past zero.
  temp = blend(temp, angle, Clock::delta());
  turnPart(objIndicator, orgAngles, RotateAxis, temp);
}

COMPONENT(ALT2, BASE(TableGauge), FIELDS(aircraft, tNeedle, altTable, convertFactor, alt));

void ALT2::onStart() {
  // Must come before the base start, which saves the rest angles of whatever objIndicator refers
  // to by then.
  if (tNeedle) objIndicator = tNeedle;
  TableGauge::onStart();
}

void ALT2::onFrame() {
  if (!aircraft) return;
  alt = aircraft->altitude * convertFactor;
  point(alt);
}

COMPONENT(ALT_RDR, BASE(TableGauge), FIELDS(aircraft, altTable, convFactor, alt));

void ALT_RDR::onFrame() {
  if (!aircraft) return;
  alt = aircraft->altitudeAGL * convFactor;
  point(alt);
}

COMPONENT(DataGauge, BASE(TableGauge), FIELDS(dataTable));

COMPONENT(CABIN_PRESS, BASE(DataGauge),
          FIELDS(simAircraft, convFactor, maintainCockpitAlt, CockpitAltitude, pressureDiff));

void CABIN_PRESS::onFrame() {
  if (!simAircraft) return;
  const float altitude = simAircraft->altitude;
  CockpitAltitude = std::min(altitude * convFactor, maintainCockpitAlt);
  // With a factor of 1, an altitude of 12000 leaves the cabin at 9000 and gives 3000 / 12000 =
  // 0.25. Zero altitude would divide by zero.
  pressureDiff = altitude == 0 ? 0 : (altitude - CockpitAltitude) / altitude;
  point(CockpitAltitude);
}

COMPONENT(CABIN_PRESS_DIFF, BASE(DataGauge), FIELDS(cabinPressure));

void CABIN_PRESS_DIFF::onFrame() {
  if (cabinPressure) point(std::max(cabinPressure->pressureDiff, 0.f));
}

COMPONENT(FUEL_FLOW, BASE(DataGauge), FIELDS(simFuelConsump, convFactor, fflow));

void FUEL_FLOW::onFrame() {
  if (!simFuelConsump) return;
  fflow = simFuelConsump->flowRate_kg_per_hour * convFactor;
  ease(fflow);
}

COMPONENT(FUEL_QUAN, BASE(DataGauge),
          FIELDS(simFuelConsump, convFactor, fuel_quantity_kg, fuel_quantity));

void FUEL_QUAN::onFrame() {
  if (!simFuelConsump) return;
  // 1000 litres at a density of 0.8 make 800 kg, shown as 1760 with the default factor.
  fuel_quantity_kg = trueLitres(*simFuelConsump) * simFuelConsump->fuelDensity;
  fuel_quantity = fuel_quantity_kg * convFactor;
  ease(fuel_quantity);
}

COMPONENT(FUEL_QUAN_VOL, BASE(DataGauge), FIELDS(simFuelConsump, fuel_vol_L));

void FUEL_QUAN_VOL::onFrame() {
  if (!simFuelConsump) return;
  fuel_vol_L = trueLitres(*simFuelConsump);
  ease(fuel_vol_L);
}

COMPONENT(FUEL, FIELDS(fuelCons, tNeedle, tNeedle1, maxFuel_lbs, maxAngle, pivot, isReverse,
                       conversionFactor, numTank, angle));

void FUEL::onStart() {
  fuelDisplay = Scene::find("txtFuel", Search::All);
  show(fuelDisplay, !GlobalNetwork::isNoFuelDisplay);
}

void FUEL::onFrame() {
  if (!fuelCons) return;
  // 3000 litres in 2 tanks give 3000 * 2.2 / 2 = 3300 each, and so 320 * 3300 / 7000, about 151
  // degrees. numTank must not be 0.
  const float perTank = fuelCons->currentIntFuel * conversionFactor / static_cast<float>(numTank);
  angle = negatedIf(isReverse, std::min(maxAngle, maxAngle * perTank / maxFuel_lbs));
  easePart(tNeedle, pivot, angle, kFuelNeedleRate);
  copyRotation(tNeedle, tNeedle1);
}

// The readout is found in the scene by name and may outlast this gauge, so the hiding is undone
// here.
void FUEL::onDestroy() { show(fuelDisplay, true); }

}  // namespace skyrend
