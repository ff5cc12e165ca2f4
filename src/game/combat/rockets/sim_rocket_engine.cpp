/*
 * Pushes a body from the moment of "Fire" until the burn time is over, then removes its own
 * object.
 */
#include "game/combat/rockets/sim_rocket_engine.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "game/core/show.h"

namespace skyrend {

COMPONENT(SimRocketEngine,
          FIELDS(mainRigid, duration, force, flameRender, act, engineSoundFX, maxSpeed,
                 GOsToEnableWhenLaunch),
          MESSAGES(Fire, StopEngine));

void SimRocketEngine::Fire() {
  act = true;
  show(flameRender, true);
  if (engineSoundFX) engineSoundFX->play();
  show(GOsToEnableWhenLaunch, true);
  callAfter("StopEngine", duration);
}

void SimRocketEngine::onStep() {
  if (!act || !mainRigid || mainRigid->speed() > maxSpeed) return;
  // Gravity goes off with the first push and is not restored here, even after burnout.
  mainRigid->useGravity = false;
  // Pushing at the motor's own place makes an off-centre mount turn the body.
  mainRigid->addForceAt(object().forward() * force, object().position());
}

void SimRocketEngine::StopEngine() {
  act = false;
  show(flameRender, false);
  object().destroy();
}

}  // namespace skyrend
