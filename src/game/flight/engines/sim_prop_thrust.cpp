/*
 * Thrust is worked out once a frame by the job system, for the propellers that have registered,
 * and applied in the physics steps by the propeller itself from the latest thrustForce.
 * Registration goes through SlowStart, which onStart schedules; without a job system in the scene,
 * thrustForce keeps the value it had.
 */
#include "game/flight/engines/sim_prop_thrust.h"

#include "engine/core.h"
#include "game/core/settings/global_input.h"
#include "game/flight/engines/contrail.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {

COMPONENT(SimPropThrust,
          FIELDS(turbineEngine, aircraft, isAI, enginePowerHP, engineTorqueFactor, actEngTorque,
                 thrustForce),
          MESSAGES(SetAIAircraft, DisableEngineTorque, EnableEngineTorque, SlowStart));
COMPONENT(SimPropThrustJobSystem, UNSENT(AddPropThrust));

void SimPropThrust::onStart() {
  if (GlobalInput::easyFlightModel) engineTorqueFactor = 0;
  attachContrail(object(), Exhaust::Propeller, aircraft, turbineEngine);
  callAfter("SlowStart", 0);
}

void SimPropThrust::onStep() {
  if (!aircraft || !simulatedHere(isAI)) return;
  Body& body = *aircraft->myRigid;
  // The force acts at the propeller's own position, so one mounted off the centre of mass also
  // turns the aircraft.
  body.addForceAt(object().forward() * thrustForce, object().position());
  if (actEngTorque && !isAI) body.addLocalTorque(kForward * engineTorqueFactor * thrustForce);
}

void SimPropThrust::SlowStart() {
  if (const auto jobs = Scene::first<SimPropThrustJobSystem>()) jobs->AddPropThrust(*this);
}

void SimPropThrustJobSystem::onFrame() {
  // The first function reads the engine into the slot, the second computes there, and the third
  // writes the result back.
  simPropThrusts.run(
      [](const SimPropThrust& propeller, Slot& slot) {
        const SimTurbineEngine* engine = propeller.turbineEngine.get();
        // With no engine both inputs are zero, and so is the thrust.
        slot.engineRPM = engine ? engine->engineRPM : 0;
        slot.enginePercent = engine ? engine->enginePercent : 0;
      },
      [](const SimPropThrust& propeller, Slot& slot) {
        // At 3000 rpm, 1200 hp and an enginePercent of 0.5 this is 3000 * 0.004 * 1200 * 0.5 =
        // 7200 N. At idle enginePercent is 0, so there is no thrust.
        slot.engineThrust = slot.engineRPM * SimPropThrust::kThrustPerHorsepowerRpm *
                            propeller.enginePowerHP * slot.enginePercent;
      },
      [](SimPropThrust& propeller, const Slot& slot) {
        propeller.thrustForce = slot.engineThrust;
      });
}

}  // namespace skyrend
