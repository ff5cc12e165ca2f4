/*
 * Small components that drive an AudioSource from engine events: a frame, a collision, a tap, a
 * click or the start of the object. Two of them mirror volume and pitch from one source to another
 * through copySound. The rest play or mute a source and keep no state of their own.
 */
#include "game/world/sound/source_switches.h"

#include "engine/physics/collider.h"
#include "game/core/chance.h"
#include "game/core/layers.h"

namespace skyrend {
namespace {

void copySound(const AudioSource& from, AudioSource& to) {
  to.setVolume(from.volume());
  to.setPitch(from.pitch());
}

}  // namespace

COMPONENT(AudioSourceChildController, FIELDS(audChild));
COMPONENT(AudioSourceCopy, FIELDS(original));
COMPONENT(AudioSourceDelayStart, FIELDS(delayMuteTime), MESSAGES(SlowStart));
COMPONENT(AudioWillPause, MESSAGES(Pause));
COMPONENT(MuteWhenHitGround);
COMPONENT(CatapultCockpitSoundPlayer, MESSAGES(CatapultLaunchSoundPlay));
COMPONENT(PlayOnEnable, FIELDS(source, clip));
COMPONENT(PlayOnTap, MESSAGES(TouchTap));
COMPONENT(PlayRandomSFXOnStart, FIELDS(clips, objToEnable));
COMPONENT(ButtonClickSound, FIELDS(clickSound, source), MESSAGES(OnControlClicked),
          UNSENT(PlaySound));

void AudioSourceChildController::onFrame() {
  const Ref<AudioSource> own = get<AudioSource>();
  if (!own || !audChild) return;
  // The enabled state follows too, which AudioSourceCopy leaves alone.
  audChild->setEnabled(own->enabled());
  copySound(*own, *audChild);
}

void AudioSourceCopy::onFrame() {
  // The original may be unset, but the object must carry a source of its own.
  if (original) copySound(*original, *get<AudioSource>());
}

void MuteWhenHitGround::onCollisionEnter(const Collision& collision) {
  // Nothing here lifts the mute again, so the first touch of terrain lasts.
  if (collision.other.layer() == layers::kTerrain) get<AudioSource>()->mute = true;
}

void PlayOnTap::TouchTap() {
  const Ref<AudioSource> source = get<AudioSource>();
  if (source && !source->isPlaying()) source->play();
}

void PlayRandomSFXOnStart::onStart() {
  if (!clips.empty()) get<AudioSource>()->playOneShot(pickAtRandom(clips));
  // Drawn apart from the clip, so the object can appear even when there are no clips.
  if (objToEnable && randomInt(1, 10) == 5) objToEnable->setActive(true);
}

void ButtonClickSound::PlaySound() {
  const Ref<AudioSource> own = get<AudioSource>();
  if (const Ref<AudioSource> loaded = source ? source : own) loaded->clip = clickSound;
  if (own) own->play();
}

}  // namespace skyrend
