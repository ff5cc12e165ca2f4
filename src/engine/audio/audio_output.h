#pragma once

#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math/math.h"

namespace skyrend {

/// One sound as the listener hears it now.
struct Audible {
  std::uint64_t id;
  AudioClipPtr clip;
  float time;  ///< s into the clip, should it need a voice anew
  bool loop;
  float gain;
  float pitch;
  Vec3 direction;  ///< in the listener's axes; zero for none
  float fadeOut;   ///< s over which it dies away once it is no longer heard
};

/// A fixed set of OpenAL voices.
class AudioOutput {
 public:
  static constexpr std::size_t kVoices = 48;

  /// Null if the device does not open.
  static std::unique_ptr<AudioOutput> speakers();
  static std::unique_ptr<AudioOutput> loopback(int sampleRate);

  AudioOutput(ALCdevice* device, ALCcontext* context);
  AudioOutput(const AudioOutput&) = delete;
  ~AudioOutput();

  /// These, at most kVoices, are what sounds from now on.
  void play(std::span<const Audible> sounds);
  /// Loopback only: mixes that many samples onto the end of `mono`.
  void render(int count, std::vector<float>& mono);

 private:
  struct Voice {
    unsigned source = 0;
    std::uint64_t sound = 0;  ///< 0 when free
    const AudioClip* clip = nullptr;
  };
  struct Buffer {
    AudioClipPtr clip;  ///< keeps the key's address from being reused
    unsigned name = 0;
  };

  static std::unique_ptr<AudioOutput> open(ALCdevice* device, std::vector<int> attributes);
  unsigned bufferOf(const AudioClipPtr& clip);
  void dropUnheldBuffers();

  ALCdevice* device_;
  ALCcontext* context_;
  std::vector<Voice> voices_;
  std::unordered_map<const AudioClip*, Buffer> buffers_;
};

}  // namespace skyrend
