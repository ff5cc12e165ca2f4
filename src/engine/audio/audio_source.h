#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core.h"

namespace skyrend {

/// Plays a clip from its object's place. It keeps time whether or not anything can be heard, so the
/// game behaves the same without a sound card. Disabling it stops it; muting does not.
class AudioSource final : public Component {
  struct Sound {
    AudioClipPtr clip;
    std::uint64_t id;
    bool oneShot;
    float volumeScale;
    float length;     ///< s, of the clip, which keeps its samples once played
    float time = 0;   ///< s into the clip
    float heard = 0;  ///< s
  };

  // What each frame reads of every source that plays comes first, in one cache line, since a battle
  // has hundreds of sources and they are visited one after the other.
  std::vector<Sound> sounds_;
  float pitch_ = 1;
  bool listed_ = false;

 public:
  bool loop = false;
  bool ignoreListenerPause = false;
  AudioClipPtr clip;
  bool playOnEnable = false;
  bool mute = false;
  bool spatial = true;       ///< false: heard alike from everywhere
  float minDistance = 10;    ///< m; full volume within, falling as 1/distance beyond
  float maxDistance = 2000;  ///< m; silent beyond
  float doppler = 1;         ///< share of the true pitch shift
  bool around = false;       ///< within minDistance heard all round, as a cabin's roar, not panned
  float fadeOut = 0.04f;     ///< s over which it dies away when stopped, muted or destroyed
  Name group = "outdoor";    ///< of the mixer: content/mixer.yaml

  float volume() const { return volume_; }
  void setVolume(float volume) { volume_ = volume > 0 ? std::min(volume, 1.f) : 0; }
  float pitch() const { return pitch_; }
  void setPitch(float pitch) { pitch_ = pitch > 0 ? std::min(pitch, kHighestPitch) : 0; }

  /// From the beginning. Does nothing unless the source is running.
  void play();
  /// Also the one-shots.
  void stop() { sounds_.clear(); }
  /// Over whatever is playing.
  void playOneShot(AudioClipPtr shot, float volumeScale = 1);
  bool isPlaying() const { return !sounds_.empty(); }

  void onFieldsChanged() override;

 private:
  friend class AudioSystem;

  static constexpr float kHighestPitch = 4;

  void onEnable() override;
  void onDisable() override { stop(); }
  void begin(AudioClipPtr sound, bool oneShot, float volumeScale);

  float volume_ = 1;
  std::optional<Vec3> lastPosition_;
  Vec3 velocity_;
};

/// The ears. Of several, those on the main camera listen; without any there, the one enabled last.
class AudioListener final : public Component {
 private:
  void onEnable() override;
};

}  // namespace skyrend
