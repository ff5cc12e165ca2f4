/*
 * Once a frame the registered engines pass through gather, spool and scatter: inputs are copied
 * into a slot, the engine is advanced there, and the results go back to the component and its
 * sound. The rpm, manifold pressure and volume carry over in the slot, not in the component, so an
 * engineRPM written from elsewhere is overwritten here without affecting the spooling.
 */
#include "game/flight/engines/sim_turbine_engine_job_system.h"

#include "engine/audio/audio_source.h"
#include "game/core/settings/global_input.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/flight/sim_atmosphere.h"

namespace skyrend {
namespace {

using Slot = SimTurbineEngineJobSystem::Slot;

constexpr float kFadeRate = 0.5f;  // per second, of a stopped engine's sound and manifold pressure

bool isRunning(const SimTurbineEngine& engine) {
  return engine.engineON && !engine.engineDestroyed;
}

/// Sets the manifold pressure, and returns the share of its power that the engine has in this air.
float breathe(const SimTurbineEngine& engine, Slot& slot) {
  // Without an atmosphere the manifold pressure stays as it was and the power share is a fixed
  // factor.
  if (!slot.outsidePressure) return engine.manifold_pressure_factor;
  const float closed = engine.pistonEngine_min_manifold_pressure_inHg;
  const float range = engine.pistonEngine_max_manifold_pressure_inHg - closed;
  const float boosted = *slot.outsidePressure * engine.PistonEngineBoostFactor;
  // With the defaults, 10 inHg outside is boosted to 20, which falls 9.9 short of 29.9; over a
  // range of 14.4 that leaves 1 - 9.9 / 14.4, about 0.31 of the power. Down to 14.95 inHg outside
  // there is no shortfall.
  const float shortfall = std::max(SimTurbineEngine::kRatedPressure - boosted, 0.f);
  const float available =
      engine.curvePower(*slot.outsidePressure).value_or(std::max(1 - shortfall / range, 0.f));
  // A closed throttle cannot hold more than the air outside: at 10 inHg the base is 10, not 15.5.
  slot.manifoldPressure =
      std::min(closed, *slot.outsidePressure) + range * slot.throttle * available;
  return available;
}

void approachTarget(const SimTurbineEngine& engine, Slot& slot, float dt) {
  const float rate = slot.targetRpm > slot.rpm ? engine.engineUPResponse : engine.engineDNResponse;
  // Closes a share of the gap, so the change slows near the target: from 1000 towards 6000 rpm at
  // 0.25 per second, a step of 0.02 s adds 25 rpm.
  slot.rpm += (slot.targetRpm - slot.rpm) * dt * rate;
}

void followThrottle(const SimTurbineEngine& engine, Slot& slot) {
  const bool running = isRunning(engine);
  const float idle = engine.engineMinRPM;
  // Half throttle at full power share gives 1000 + 5000 * 0.5 = 3500 rpm with the defaults.
  // breathe() also sets the manifold pressure, and is called just for a running engine; spool()
  // fades the pressure of a stopped one.
  slot.targetRpm =
      running ? idle + (engine.engineMaxRPM - idle) * slot.throttle * breathe(engine, slot) : 0;
  if (engine.engineDestroyed) {
    if (engine.disrupt) slot.rpm = 0;
    slot.volume = 0;
  }

  float pace = 1;
  if (slot.rpm < idle && !engine.isPistonEngine) {  // a turbine winds up slowly on its starter
    pace = GlobalInput::jetEngineStartTimeFactor * 0.1f;
    // With idle as its target the rpm would creep up to it without quite arriving, and stay in
    // this slow branch. Aiming at the maximum carries it past idle, where the throttle takes over.
    if (running) slot.targetRpm = engine.engineMaxRPM;
  }
  approachTarget(engine, slot, pace * Clock::delta());
}

void gather(const SimTurbineEngine& engine, Slot& slot) {
  // An engine with no control attached idles if it follows the throttle.
  slot.throttle = engine.aircraftControl ? engine.aircraftControl->inputThrottle : 0;
  const SimAtmosphere* air = engine.simAtmosphere_piston_only.get();
  slot.outsidePressure = air ? std::optional(air->pressure_inHg) : std::nullopt;
}

void spool(const SimTurbineEngine& engine, Slot& slot) {
  if (engine.useThrottle) {
    followThrottle(engine, slot);
  } else {
    slot.targetRpm = engine.engineON ? engine.engineMaxRPM : 0;
    approachTarget(engine, slot, Clock::kStep);
  }

  if (isRunning(engine)) {
    slot.volume = engine.engineSoundVolumeMin + slot.rpm * engine.engineSoundVolumeFactor;
    return;
  }
  const float fade = Clock::delta() * kFadeRate;
  slot.volume = blend(slot.volume, 0, fade);
  if (slot.outsidePressure) {
    // A stopped engine no longer draws its manifold down, so the pressure settles at that of the
    // air outside.
    slot.manifoldPressure = blend(slot.manifoldPressure, *slot.outsidePressure, fade);
  }
}

void scatter(SimTurbineEngine& engine, const Slot& slot) {
  engine.engineRPM = slot.rpm;
  engine.targetRPM = slot.targetRpm;
  // Rpm below idle counts as 0 rather than negative; with the defaults 3500 rpm gives 2500 / 5000
  // = 0.5.
  engine.enginePercent =
      std::max((slot.rpm - engine.engineMinRPM) / (engine.engineMaxRPM - engine.engineMinRPM), 0.f);
  engine.pistonEngine_manifold_pressure = slot.manifoldPressure;
  if (AudioSource* sound = engine.engineSound.get()) {
    sound->setVolume(slot.volume);
    // The defaults give 0.75 + 6000 * 0.0002 = 1.95 at full rpm, under the cap of 3.
    sound->setPitch(std::min(engine.engineSoundPitchMin + slot.rpm * engine.engineSoundPitchFactor,
                             engine.engineSoundPitchMax));
  }
}

}  // namespace

COMPONENT(SimTurbineEngineJobSystem, UNSENT(AddSimTurbineEngine), ORDER(-20));

void SimTurbineEngineJobSystem::AddSimTurbineEngine(Ref<SimTurbineEngine> engine) {
  simTurbineEngines.add(*engine);
}

void SimTurbineEngineJobSystem::onFrame() { simTurbineEngines.run(gather, spool, scatter); }

}  // namespace skyrend
