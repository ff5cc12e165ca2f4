/*
 * Sets the emission rate of a particle system every so often from height and from either engine
 * power or speed. The engine and aircraft are used when both are set, else the body, and with none
 * of them the rate is 0.
 */
#include "game/flight/engines/contrail_control.h"

#include "engine/physics/body.h"
#include "engine/render/particle_system.h"
#include "game/core/sea_level.h"
#include "game/core/settings/global_graphics.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {
namespace {

constexpr float kFullHeight = 10000;  // m
constexpr float kFullSpeed = 50;      // m/s
constexpr float kLeastRate = 20;

}  // namespace

COMPONENT(ContrailControl, FIELDS(emissionRate, turbineEngine, aircraft, rigAircraft, isPropEngine),
          MESSAGES(SlowUpdate));

// Nothing trails before the first SlowUpdate, nor at all with simplified graphics, where it is
// never scheduled.
void ContrailControl::onCreate() { get<ParticleSystem>()->rateMultiplier = 0; }

void ContrailControl::onStart() {
  if (GlobalGraphics::simplifyGraphic == 0) repeat("SlowUpdate", 5, 2);
}

void ContrailControl::SlowUpdate() {
  const float wanted = rate();
  // Thin trails are cut off: at 5000 m a jet at 0.8 power gets 40 * 0.5 * 0.8 = 16 and shows none,
  // while a propeller engine gets 20 and does.
  get<ParticleSystem>()->rateMultiplier = wanted < kLeastRate ? 0 : wanted;
}

float ContrailControl::rate() const {
  if (turbineEngine && aircraft) {
    if (turbineEngine->engineFAILED) return 0;
    return emissionRate * aircraft->altitude / kFullHeight *
           (isPropEngine ? 1 : turbineEngine->enginePercent);
  }
  if (!rigAircraft) return 0;
  const float altitude = rigAircraft->object().position().y - seaLevelOrigin().y;
  return emissionRate * clamp01(rigAircraft->speed() / kFullSpeed) * altitude / kFullHeight;
}

}  // namespace skyrend
