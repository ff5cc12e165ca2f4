#pragma once

// Each of these plays, mutes or copies the AudioSource beside it.

#include "engine/audio/audio_source.h"
#include "engine/physics/listeners.h"

namespace skyrend {

/// Makes another source follow its own.
class AudioSourceChildController final : public Component {
 public:
  Ref<AudioSource> audChild;

 private:
  void onFrame() override;
};

/// Makes its own source follow another.
class AudioSourceCopy final : public Component {
 public:
  Ref<AudioSource> original;

 private:
  void onFrame() override;
};

class AudioSourceDelayStart final : public Component {
 public:
  float delayMuteTime = 5;  ///< s

 private:
  void onCreate() override { get<AudioSource>()->mute = true; }
  void onStart() override { callAfter("SlowStart", delayMuteTime); }
  void SlowStart() { get<AudioSource>()->mute = false; }
};

class AudioWillPause final : public Component {
 private:
  void Pause(bool paused) { get<AudioSource>()->mute = paused; }
};

class MuteWhenHitGround final : public Component, public CollisionListener {
 private:
  void onCollisionEnter(const Collision& collision) override;
};

class CatapultCockpitSoundPlayer final : public Component {
 private:
  void CatapultLaunchSoundPlay() { get<AudioSource>()->play(); }
};

class PlayOnEnable final : public Component {
 public:
  Ref<AudioSource> source;
  AudioClipPtr clip;

 private:
  void onEnable() override {
    if (source) source->playOneShot(clip);
  }
};

class PlayOnTap final : public Component {
 private:
  void TouchTap();
};

class PlayRandomSFXOnStart final : public Component {
 public:
  std::vector<AudioClipPtr> clips;
  Ref<Object> objToEnable;  ///< shown one time in nine

 private:
  void onStart() override;
};

/// Clicks for the buttons below it.
class ButtonClickSound final : public Component {
 public:
  AudioClipPtr clickSound;
  Ref<AudioSource> source;  ///< that the click is loaded into; its own if none

 private:
  void PlaySound();
  void OnControlClicked() { PlaySound(); }
};

}  // namespace skyrend
