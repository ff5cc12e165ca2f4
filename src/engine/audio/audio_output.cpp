#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace skyrend {

namespace {

/// The sound servers' client libraries that OpenAL tries write their complaints to the terminal
/// when there is no sound card; the game says so once in its log and plays on in silence.
class QuietTerminal {
 public:
  QuietTerminal() : saved_(dup(STDERR_FILENO)) {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
  }
  QuietTerminal(const QuietTerminal&) = delete;
  ~QuietTerminal() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::speakers() {
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  ALCdevice* device = nullptr;
  {
    const QuietTerminal quiet;
    device = alcOpenDevice(nullptr);
  }
  return open(device, {});
}

std::unique_ptr<AudioOutput> AudioOutput::loopback(int sampleRate) {
  setenv("ALSOFT_DRIVERS", "null", 0);  // or it would probe for sound servers
  return open(alcLoopbackOpenDeviceSOFT(nullptr),
              {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
               ALC_FREQUENCY, sampleRate});
}

std::unique_ptr<AudioOutput> AudioOutput::open(ALCdevice* device, std::vector<int> attributes) {
  if (!device) return nullptr;
  attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (context) return std::make_unique<AudioOutput>(device, context);
  alcCloseDevice(device);
  return nullptr;
}

AudioOutput::AudioOutput(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context), voices_(kVoices) {
  alcMakeContextCurrent(context_);
  // Distance and speed are already in each sound's gain and pitch; OpenAL only pans.
  alDistanceModel(AL_NONE);
  for (Voice& voice : voices_) alGenSources(1, &voice.source);
}

AudioOutput::~AudioOutput() {
  for (const Voice& voice : voices_) alDeleteSources(1, &voice.source);
  for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.name);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

unsigned AudioOutput::bufferOf(const AudioClipPtr& clip) {
  Buffer& buffer = buffers_[clip.get()];
  if (!buffer.clip) {
    buffer.clip = clip;
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, AL_FORMAT_MONO_FLOAT32, clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(float)), clip->sampleRate);
  }
  return buffer.name;
}

void AudioOutput::play(std::span<const Audible> sounds) {
  for (Voice& voice : voices_) {
    if (voice.sound == 0 || std::ranges::count(sounds, voice.sound, &Audible::id) > 0) continue;
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    voice.sound = 0;
    voice.clip = nullptr;
  }
  for (const Audible& sound : sounds) {
    auto voice = std::ranges::find(voices_, sound.id, &Voice::sound);
    const bool isNew = voice == voices_.end();
    if (isNew) voice = std::ranges::find(voices_, 0u, &Voice::sound);
    alSourcef(voice->source, AL_GAIN, sound.gain);
    alSourcef(voice->source, AL_PITCH, sound.pitch);
    alSourcei(voice->source, AL_LOOPING, sound.loop);
    alSource3f(voice->source, AL_POSITION, sound.direction.x, sound.direction.y,
               -sound.direction.z);
    if (!isNew) continue;
    voice->sound = sound.id;
    voice->clip = sound.clip.get();
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(bufferOf(sound.clip)));
    alSourcef(voice->source, AL_SEC_OFFSET, sound.time);
    alSourcePlay(voice->source);
  }
  dropUnheldBuffers();
}

// A clip that only its buffer holds any longer is never heard again: a scene's music once the
// scene is gone, a message in voice chat once it is heard. Keeping it would keep its samples
// twice, here and in the device.
void AudioOutput::dropUnheldBuffers() {
  std::erase_if(buffers_, [this](const auto& entry) {
    const auto& [clip, buffer] = entry;
    if (buffer.clip.use_count() > 1 || std::ranges::count(voices_, clip, &Voice::clip) > 0) {
      return false;
    }
    alDeleteBuffers(1, &buffer.name);
    return true;
  });
}

void AudioOutput::render(int count, std::vector<float>& mono) {
  std::vector<Vec2> stereo(count);
  alcRenderSamplesSOFT(device_, stereo.data(), count);
  for (const Vec2 pair : stereo) mono.push_back((pair.x + pair.y) / 2);
}

}  // namespace skyrend
