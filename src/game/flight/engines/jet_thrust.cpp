/*
 * Pushes an aircraft forward at the place of each nozzle. The two jet types work out thrustForce
 * once a frame from air density and engine state, and each physics step applies the latest value.
 * The engine for AI has neither and pushes its own body by throttle alone.
 */
#include "game/flight/engines/jet_thrust.h"

#include "engine/core.h"
#include "game/flight/engines/contrail.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_atmosphere.h"

namespace skyrend {
namespace {

void push(Body& body, const Object& nozzle, float thrust) {
  body.addForceAt(nozzle.forward() * thrust, nozzle.position());
}

}  // namespace

COMPONENT(SimJetThrust, FIELDS(atmosphere, turbineEngine, aircraft, RPM_Thurst_Ratio,
                               AfterBurnerThrust, thrustForce));
COMPONENT(SimJetThrust2,
          FIELDS(atmosphere, turbineEngine, aircraft, engineMILThrust_N, thrustForce));
COMPONENT(SimEngineForAI, FIELDS(maxThrust, throttleControl));

void SimJetThrust::onStart() { attachContrail(object(), Exhaust::Jet, aircraft, turbineEngine); }

void SimJetThrust::onFrame() {
  // Cleared first, so that losing the engine leaves no old thrust for onStep to apply.
  engineThrust = thrustForce = 0;
  if (!aircraft || !turbineEngine) return;
  // Makes up for some of the density lost with height: 0.1 at 2000 m, and 0.2 from 4000 m up.
  const float heightBonus = std::min(aircraft->altitude / 20000, 0.2f);  // kg/m³
  engineThrust = turbineEngine->engineRPM * RPM_Thurst_Ratio * turbineEngine->enginePercent;
  const float reheat = turbineEngine->afterBurner ? AfterBurnerThrust : 0;
  // Reheat is added whole, whatever enginePercent is, but thins with the air like the rest.
  thrustForce = (atmosphere->density + heightBonus) * (engineThrust + reheat);
}

void SimJetThrust::onStep() {
  if (aircraft) push(*aircraft->myRigid, object(), thrustForce);
}

void SimJetThrust2::onFrame() {
  const bool whole = aircraft && turbineEngine;
  thrustForce = whole ? atmosphere->density * engineMILThrust_N * turbineEngine->enginePercent : 0;
}

void SimJetThrust2::onStep() {
  if (aircraft) push(*aircraft->myRigid, object(), thrustForce);
}

void SimEngineForAI::onStep() { push(*get<Body>(), object(), maxThrust * throttleControl); }

}  // namespace skyrend
