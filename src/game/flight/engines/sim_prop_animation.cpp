/*
 * Each frame derives a propeller speed from the engine and the ground speed, chooses discs or
 * blades by it, and sets the clip's speed to match. Out of detail range the clip is stopped once
 * and later frames return early, with the renderers left as they were. The clip's state is kept
 * between frames by spin().
 */
#include "game/flight/engines/sim_prop_animation.h"

#include "engine/animation/animation_player.h"
#include "engine/core.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {

COMPONENT(SimPropAnimation, FIELDS(aircraft, propEngine, propAnimation, propAnimationClip,
                                   propSpinRender, propStaticRender, propMaxRenderStaticRPM,
                                   propAnimationFactor, propRPM, detailRange));

void SimPropAnimation::onStart() { propAnimation->blendIn(propAnimationClip); }

void SimPropAnimation::onFrame() {
  constexpr float kWindmilling = 4;  // rpm for each m/s
  if (!aircraft || !propEngine || !propAnimation) return;
  const bool seized = propEngine->engineDestroyed;
  // An intact engine at 0 rpm still shows 200 rpm at 50 m/s, while a destroyed one gets nothing
  // from the airflow.
  propRPM = propEngine->engineRPM + (seized ? 0 : aircraft->fwdGndspeed * kWindmilling);
  const Body* body = aircraft->myRigid.get();
  // Without a body there is no position to test, so the propeller counts as seen.
  const bool seen = !body || Camera::mayShowDetail(body->object().position(), detailRange,
                                                   propAnimation->object().layer());
  // Out of sight, the clip is stopped once and then left alone.
  if (!seen && std::exchange(stilled_, true)) return;
  if (seen) {
    // Cleared so that the clip is stopped again the next time the propeller goes out of sight.
    stilled_ = false;
    showAsDisc(!seized && propRPM > propMaxRenderStaticRPM, propSpinRender, propStaticRender);
  }
  if (ClipState* state = spin()) state->setSpeed(seen ? propRPM * propAnimationFactor : 0);
}

ClipState* SimPropAnimation::spin() {
  // A failed lookup leaves spin_ null, so it is tried again on the next call.
  if (!spin_ || spinPlayer_ != propAnimation || spinClip_ != propAnimationClip) {
    spin_ = propAnimation->find(propAnimationClip);
    spinPlayer_ = propAnimation;
    spinClip_ = propAnimationClip;
  }
  return spin_;
}

void showAsDisc(bool disc, std::span<const Ref<Renderer>> discs,
                std::span<const Ref<Renderer>> blades) {
  const auto show = [](std::span<const Ref<Renderer>> renderers, bool shown) {
    for (const Ref<Renderer> renderer : renderers) {
      if (renderer && renderer->enabled() != shown) renderer->setEnabled(shown);
    }
  };
  show(discs, disc);
  show(blades, !disc);
}

}  // namespace skyrend
