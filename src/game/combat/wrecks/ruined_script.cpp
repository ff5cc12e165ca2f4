/*
 * Takes a wreck from its creation to its removal. BreakAPart schedules itself again and frees one
 * piece a call, while collisions decide the end: water removes the wreck, a hard landing shatters
 * it and a softer one starts a 30 s timer. With autoDestroy off, it stays on the ground after
 * either landing.
 */
#include "game/combat/wrecks/ruined_script.h"

#include "engine/physics/physics.h"
#include "game/combat/effects.h"
#include "game/core/layers.h"

namespace skyrend {

namespace {

constexpr float kShatteringSpeed = 50;  // m/s
constexpr float kLifetime = 30;         // s on the ground

}  // namespace

COMPONENT(RuinedScript,
          FIELDS(goParts, explosion, smoke, effects, waterSplash, partCount, isExploded,
                 autoDestroy, breakMaxDelay, breakMinDelay),
          MESSAGES(BreakAPart, DestroyMe));

void RuinedScript::onCreate() {
  attachEffects(effects, object());
  placeEffect(explosion, object().position(), object().rotation());
  partCount = static_cast<int>(goParts.size());
  callAfter("BreakAPart", randomRange(breakMinDelay, breakMaxDelay));
}

void RuinedScript::BreakAPart() {
  // With three pieces, the calls free goParts[2], [1] and [0]; the fourth finds -1 and ends the
  // chain.
  if (--partCount < 0) return;
  // Scheduled before the check for an empty entry, which would otherwise end the chain early.
  callAfter("BreakAPart", randomRange(breakMinDelay, breakMaxDelay));
  const Ref<Object> piece = goParts[partCount];
  if (!piece) return;
  attachEffects(effects, *piece);
  piece->setLayer(layers::kWheelsAndDebris);
  Body& body = piece->getOrAdd<Body>();
  body.mass = randomRange(500, 2000);
  // Without this, a newly added body would start at rest and be left behind by the moving wreck.
  if (const Ref<Body> ruin = get<Body>()) body.velocity = ruin->velocity;
}

void RuinedScript::onCollisionEnter(const Collision& collision) {
  if (object().doomed()) return;
  if (collision.other.layer() == layers::kTerrain) {
    hitGround(length(collision.relativeVelocity));
  } else if (collision.other.layer() == layers::kWater) {
    placeEffect(waterSplash, collision.points.front().position);
    object().destroy();
  }
}

void RuinedScript::hitGround(float speed) {
  // With breakMinDelay at 0 the remaining pieces follow each other without a wait, though the call
  // already scheduled keeps its delay.
  breakMaxDelay = 0;
  // Each of its colliders lands, and bounces: one explosion stands for all.
  const bool first = !std::exchange(isExploded, true);
  if (first) placeEffect(explosion, object().position(), object().rotation());
  // Tested at each landing, so a wreck that first came down softly can still shatter later.
  if (speed > kShatteringSpeed && autoDestroy) {
    placeEffect(smoke, object().position());
    object().destroy();
  } else if (first) {
    broadcast("DestroyMe");
  }
}

Routine RuinedScript::DestroyMe() {
  co_await seconds(kLifetime);
  if (autoDestroy) object().destroy();
}

}  // namespace skyrend
