/*
 * Once fired, the torpedo falls under physics with its warhead disarmed. Its first touch of water
 * starts the run, in which onStep moves it along its heading at sea level. The warhead is armed a
 * second later, and the torpedo is destroyed when the engine time is up.
 */
#include "game/combat/stores/sim_torpedo.h"

#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "game/combat/stores/sim_bomb.h"
#include "game/core/layers.h"
#include "game/core/sea_level.h"
#include "game/core/show.h"

namespace skyrend {

namespace {

constexpr float kArmingTime = 1;  // s in the water

}  // namespace

COMPONENT(SimTorpedo,
          FIELDS(simBomb, maxForwardSpeed_ms, forwardSpeed_ms, waterTrail, waterImpactSplash,
                 torpedoRender, engineDuration_s, act, submergeMode),
          MESSAGES(Fire, TurnOnWaterTrail, DestroyTorpedo));

void SimTorpedo::onStart() { show(waterTrail, false); }

void SimTorpedo::onStep() {
  const Ref<Body> body = get<Body>();
  if (!act || !body) return;
  if (!submergeMode) {
    forwardSpeed_ms = body->speed();
    // Repeated at each step of the fall because SimBomb::Fire arms the bomb, which could then
    // burst on meeting the water.
    simBomb->isArmed = false;
    return;
  }
  body->kinematic = true;
  // It still holds the speed of the fall, so the run starts from there and eases towards the
  // maximum.
  forwardSpeed_ms = blend(forwardSpeed_ms, maxForwardSpeed_ms, Clock::kStep);
  const Quat course = fromEuler(0, object().euler().y, 0);
  Vec3 next = object().position() + course * kForward * (forwardSpeed_ms * Clock::kStep);
  next.y -= fromSeaLevel(next).y;
  object().setPose(next, course);
}

void SimTorpedo::onTriggerEnter(Collider& other) {
  if (!act || other.layer() != layers::kWater || std::exchange(submergeMode, true)) return;
  if (torpedoRender) torpedoRender->setEnabled(false);
  if (waterImpactSplash) waterImpactSplash.instantiate(object().position(), {}, &object());
  if (const Ref<AudioSource> sound = get<AudioSource>()) sound->stop();
  callAfter("TurnOnWaterTrail", kArmingTime);
  callAfter("DestroyTorpedo", engineDuration_s);
}

void SimTorpedo::TurnOnWaterTrail() {
  simBomb->isArmed = true;
  show(waterTrail, true);
}

}  // namespace skyrend
