/*
 * Blends the body's velocity toward v along the ship's nose, so a turned ship comes round to its
 * new course gradually.
 */
#include "game/ai/surface/sim_ship_ai.h"

#include "engine/physics/body.h"
#include "services/realtime/realtime.h"

namespace skyrend {

COMPONENT(SimShipAI, FIELDS(v));

void SimShipAI::onStep() {
  const Ref<Body> body = get<Body>();
  if (!body || !Realtime::isMaster()) return;
  body->velocity = blend(body->velocity, object().forward() * v, Clock::delta());
}

}  // namespace skyrend
