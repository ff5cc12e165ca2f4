/*
 * Runs a propeller clip at a rate taken from the body's speed. Damage and repair messages swap the
 * renderers at once, while the clip stops or resumes in the next frame, which reads isDamaged.
 */
#include "game/flight/animation_control.h"

#include "engine/animation/animation_player.h"
#include "engine/core.h"
#include "engine/physics/body.h"
#include "engine/render/renderer.h"
#include "game/core/show.h"

namespace skyrend {

COMPONENT(AnimationControl,
          FIELDS(ani, clip, speed, spinPropRenderer, damagePropRenderer,
                 gameObjectsToDisableAfterDamage, mainRig, isDamaged),
          MESSAGES(SetRigidbodyRef, PropDamaged, Explode, RePair));

void AnimationControl::onStart() { ani->blendIn(clip); }

void AnimationControl::onFrame() {
  ClipState* spin = ani ? ani->find(clip) : nullptr;
  // With speed 0.1 and the body at 50 m/s the rate is 501; without a body it is 1.
  if (spin) spin->setSpeed(isDamaged ? 0 : (speed + (mainRig ? mainRig->speed() : 0)) * 10);
}

void AnimationControl::setDamaged(bool damaged) {
  isDamaged = damaged;
  if (damagePropRenderer) damagePropRenderer->setEnabled(damaged);
  if (spinPropRenderer) spinPropRenderer->setEnabled(!damaged);
  for (const Ref<Object> part : gameObjectsToDisableAfterDamage) {
    show(part, !damaged);
  }
}

}  // namespace skyrend
