/*
 * Derives a speed for each track from the hull's velocity and yaw rate, then uses it for the wheel
 * clips, while a combined effort drives the two sounds. The scroll components read the same clip
 * speeds late in the frame, after onFrame has renewed them, and slide the textures to match. On
 * failure the speeds drop to zero and the sounds fall silent.
 */
#include "game/flight/ground/track_animation.h"

#include "engine/animation/animation_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/renderer.h"

namespace skyrend {

COMPONENT(TrackAnimation,
          FIELDS(mainRig, clip_L_Track, clip_R_Track, speedSense, turnSense, audio_Engine,
                 audio_Track, audio_idle_pitch, audio_accel_fact, clip_L_spd, clip_R_spd),
          MESSAGES(EngineFailed));
COMPONENT(TrackScroll, FIELDS(trackAnimation, L_renderer, R_renderer, scroll_factor));
COMPONENT(TrackScrollY, BASE(TrackScroll));

void TrackAnimation::onStart() {
  speedSense *= kStartScale;
  // The clip speeds are still zero unless set beforehand, so this blends the clips in before the
  // hull has moved.
  runClips();
}

void TrackAnimation::onFrame() {
  if (!mainRig) return;
  const float speed = mainRig->speed();
  const float yawRate = mainRig->localAngularVelocity().y;
  // Runs from 1 for straight ahead through 0 for sideways to -1 for straight back.
  const float direction = 1 - angleBetween(mainRig->velocity, mainRig->object().forward()) / 90;
  const float turn = direction * yawRate * turnSense;
  // The floor at zero comes before the direction, so a sharp turn stops the inner track but never
  // reverses it. At 4 m/s ahead with a yaw rate of 0.2 and the default senses, 15 plus or minus 6
  // gives 21 and 9.
  clip_L_spd = std::max(speedSense * speed + turn, 0.f) * direction;
  clip_R_spd = std::max(speedSense * speed - turn, 0.f) * direction;
  runClips();
  // Yaw counts as well, so turning on the spot is heard: 0.2 rad/s adds as much effort as 2 m/s.
  sound(speed + 10 * std::abs(yawRate));
}

void TrackAnimation::runClips() {
  AnimationPlayer& player = *getBelow<AnimationPlayer>();
  for (const auto& [name, speed] :
       {std::pair(clip_L_Track, clip_L_spd), {clip_R_Track, clip_R_spd}}) {
    if (ClipState* clip = player.state(name)) {
      clip->setSpeed(speed);
      clip->blendIn();
    }
  }
}

void TrackAnimation::sound(float effort) {
  const float pitch = audio_idle_pitch + audio_accel_fact * effort;
  if (audio_Engine) {
    audio_Engine->setPitch(pitch);
    audio_Engine->setVolume(pitch);
  }
  if (audio_Track) {
    audio_Track->setPitch(pitch);
    // Without the idle share, so the tracks are silent at rest while the engine still sounds.
    audio_Track->setVolume(0.5f * audio_accel_fact * effort);
  }
}

void TrackAnimation::EngineFailed() {
  for (const Ref<AudioSource> source : {audio_Engine, audio_Track}) {
    if (source) source->setVolume(0);
  }
  clip_L_spd = clip_R_spd = 0;
  runClips();
  setEnabled(false);
  destroy();
}

void TrackScroll::onLateFrame() {
  // Scrolling goes by frames and not by elapsed time, so a stopped clock has to be checked for
  // here.
  if (!trackAnimation || Clock::scale() == 0) return;
  scroll(L_renderer, offset_L, trackAnimation->clip_L_spd);
  scroll(R_renderer, offset_R, trackAnimation->clip_R_spd);
}

void TrackScroll::scroll(Ref<Renderer> track, float& offset, float clipSpeed) const {
  offset += clipSpeed * scroll_factor;
  if (offset > 1) offset = 0;
  if (track) track->ownMaterial().setTextureOffset("_MainTex", direction() * offset);
}

}  // namespace skyrend
