/*
 * Turns damage into what the player sees and hears. One component copies a part's health to the
 * control panel once a second; the other answers Damage messages with a clip picked at random.
 */
#include "game/combat/damage/damage_feedback.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "game/cockpit/controls/advanced_touch_control_controller.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/combat/effects.h"
#include "game/core/chance.h"
#include "game/core/settings/global_network.h"

namespace skyrend {

COMPONENT(SimDamageDisplay, FIELDS(damagablePart, isAI), MESSAGES(SetAIAircraft, SlowUpdate));

void SimDamageDisplay::onStart() {
  // Decided once, at the start: SetAIAircraft has to arrive before this to keep the updates from
  // being scheduled.
  if (isAI || GlobalNetwork::isNoDamage || GlobalNetwork::isNoDamageIndicator) return;
  if (damagablePart->object().tag() == "Player") repeat("SlowUpdate", 1, 1);
}

void SimDamageDisplay::SlowUpdate() {
  if (!controls_) controls_ = AdvancedTouchControlController::find();
  if (!controls_ || !controls_->textHealthPercent) return;
  controls_->textHealthPercent->text = toText(std::max(damagablePart->health_percent, 0.f)) + "%";
}

COMPONENT(SimDamageSoundEffects, FIELDS(audioSource, audioClips, audioClip_bigDamage, bigDamage),
          MESSAGES(Damage, PlayBigDamageSound));

void SimDamageSoundEffects::Damage(Vec2 hit) {
  // hit.x is the amount: with bigDamage at 200, a hit of 200 takes a big clip, or an ordinary one
  // if no big clips are set.
  playOneOf(hit.x >= bigDamage && !audioClip_bigDamage.empty() ? audioClip_bigDamage : audioClips);
}

void SimDamageSoundEffects::playOneOf(const std::vector<AudioClipPtr>& clips) {
  if (audioSource && !clips.empty()) audioSource->playOneShot(pickAtRandom(clips));
}

}  // namespace skyrend
