/*
 * Holds the switches of one engine and passes its events on to the sound and to the objects above
 * it. The rpm is turned by the job system, which the engine joins in SlowStart, scheduled by
 * onStart. Failures and EngineOff share shutDown(), which clears engineON so that the job system
 * lets the rpm run down.
 */
#include "game/flight/engines/sim_turbine_engine.h"

#include "engine/audio/audio_source.h"
#include "game/flight/engines/sim_turbine_engine_job_system.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/flight/sim_atmosphere.h"

namespace skyrend {

COMPONENT(SimTurbineEngine,
          FIELDS(aircraftControl, simAtmosphere_piston_only, isPistonEngine, useThrottle,
                 engineMaxRPM, engineMinRPM, engineUPResponse, engineDNResponse,
                 pistonEngine_min_manifold_pressure_inHg, pistonEngine_max_manifold_pressure_inHg,
                 PistonEngineBoostFactor, manifold_pressure_factor, powerCurve, engineSound,
                 engineSoundPitchMin, engineSoundPitchMax, engineSoundPitchFactor,
                 engineSoundVolumeMin, engineSoundVolumeFactor, engineON, engineFAILED,
                 engineDestroyed, engineRPM, enginePercent, pistonEngine_manifold_pressure),
          MESSAGES(InitialStateSync, EngineFailed, EngineFailedDisrupt, EngineOff, RePair, ReFuel,
                   SlowStart));

void SimTurbineEngine::InitialStateSync() {
  sendUp(afterBurner ? Name("AfterburnON") : Name("AfterburnOFF"));
}

void SimTurbineEngine::EngineFailed() {
  engineFAILED = engineDestroyed = true;
  shutDown();
  // An engine with its own sound tells that alone; otherwise the wider broadcast of
  // silenceNacelle() takes its place.
  if (engineSound) {
    engineSound->broadcast("_EngineOff");
  } else {
    silenceNacelle();
  }
}

void SimTurbineEngine::EngineFailedDisrupt() {
  // When the engine follows the throttle, disrupt makes the job system zero the rpm at once
  // instead of letting it run down.
  disrupt = engineFAILED = engineDestroyed = true;
  shutDown();
}

void SimTurbineEngine::EngineOff() {
  shutDown();
  silenceNacelle();
}

void SimTurbineEngine::RePair() {
  engineFAILED = engineDestroyed = disrupt = false;
  // The engine runs after a repair even if it had been switched off before.
  engineON = true;
  if (engineSound) engineSound->broadcast("EngineOn");
}

void SimTurbineEngine::ReFuel() {
  // Fuel does not restart a failed engine; that needs RePair, which clears engineFAILED.
  if (!engineFAILED) engineON = true;
}

std::optional<float> SimTurbineEngine::curvePower(float pressure) const {
  // No value, as opposed to zero, tells breathe() to fall back on the boost factor.
  if (power_.empty()) return std::nullopt;
  return power_.at(pressure);
}

void SimTurbineEngine::onStart() {
  afterBurner = false;
  power_ = {};
  for (const Vec2 point : powerCurve) power_.add(point.x, point.y);
  if (isPistonEngine) {
    // Changes the fields themselves: the default 0.25 becomes 0.5 and 0.15 becomes 0.3, which
    // approachTarget() then reads.
    engineUPResponse *= 2;
    engineDNResponse *= 2;
  }
  callAfter("SlowStart", 0);
}

void SimTurbineEngine::SlowStart() {
  if (const auto jobs = Scene::first<SimTurbineEngineJobSystem>()) jobs->AddSimTurbineEngine(*this);
}

void SimTurbineEngine::shutDown() {
  engineON = afterBurner = false;
  sendUp("AfterburnOFF");
}

void SimTurbineEngine::silenceNacelle() {
  const Ref<Object> parent = object().parent();
  // The message starts two levels up, and nothing is sent when either level is missing.
  if (parent && parent->parent()) parent->parent()->broadcast("_EngineOff");
}

}  // namespace skyrend
