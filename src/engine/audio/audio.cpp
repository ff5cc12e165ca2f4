/*
 * Works out in each frame what the listener hears and hands the output a list of sounds with
 * finished gain, pitch and direction. A source that begins a sound enlists itself with the system.
 * At the frame's end the system collects the sounds of its sources, adds the dying tails of those
 * no longer heard, and cuts the list to the number of voices. Only then does it move each sound's
 * time on, with or without an output, so that sounds also end when there are no speakers. The
 * static calls of Audio set the state that this mix reads.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"

namespace skyrend {
namespace {

constexpr float kSpeedOfSound = 340;   // m/s
constexpr float kTeleportSpeed = 700;  // m/s; anything faster was put there, and did not fly
constexpr float kInaudible = 0.002f;
constexpr float kLowestPitch = 0.02f;
constexpr float kHeadroom = 0.7f;
constexpr float kLoopRise = 0.05f;  // s

/// Smoothed, since a camera may be moved less evenly than it is meant to travel.
void trackVelocity(Vec3 position, std::optional<Vec3>& last, Vec3& velocity) {
  if (last && Clock::delta() > 0) {
    const Vec3 measured = (position - *last) / Clock::delta();
    // Each frame goes a quarter of the way: from rest to a steady 100 m/s it gives 25, then about
    // 44. A leap leaves the velocity as it was.
    if (length(measured) < kTeleportSpeed) velocity = blend(velocity, measured, 0.25f);
  }
  last = position;
}

}  // namespace

/// Keeps every sound's time, and gives the voices to the loudest.
class AudioSystem final : public System {
 public:
  static constexpr int kOrder = 500;

  void enlist(AudioSource& source) {
    if (std::exchange(source.listed_, true)) return;
    // The source was not tracked while it was unlisted, and the way it went since would be taken
    // for one frame's travel.
    source.lastPosition_.reset();
    sources_.emplace_back(source);
  }

  void addListener(AudioListener& listener) {
    // A listener enabled again moves to the end, where ears() looks for the last enabled.
    std::erase_if(listeners_, [&](auto known) { return !known || known.get() == &listener; });
    listeners_.emplace_back(listener);
    // A new listener may lie at the address of one that is gone, and followListener() would take
    // it for the same ears.
    listening_ = nullptr;
  }

  void onFrameEnd() override {
    if (output) mix();
    std::erase_if(sources_,
                  [this](Ref<AudioSource> source) { return !source || !advance(*source); });
  }

  void onOriginShiftEnd(Vec3 offset) override {
    // Stored positions move along with the world, or the shift would count as flight: 10 m in a
    // frame of 0.02 s is 500 m/s, which is below the teleport limit.
    if (listenerPosition_) *listenerPosition_ += offset;
    for (const auto source : sources_) {
      if (source && source->lastPosition_) *source->lastPosition_ += offset;
    }
  }

  std::unordered_map<Name, float> decibels;
  float listenerVolume = 1;
  bool paused = false;
  std::unique_ptr<AudioOutput> output;
  std::optional<std::vector<float>> recording;

 private:
  bool held(const AudioSource& source) const { return paused && !source.ignoreListenerPause; }

  /// False once the source has nothing left to play.
  bool advance(AudioSource& source) const {
    if (held(source)) return true;
    for (AudioSource::Sound& sound : source.sounds_) {
      // Uses the fixed frame time and the source's own pitch; the Doppler shift changes what is
      // heard but not when the sound ends.
      sound.time += Clock::kFrame * source.pitch_;
      if (source.loop && !sound.oneShot && sound.time >= sound.length) {
        // A loop of 2 s that reaches 2.01 goes on at 0.01, so the erasure below spares it.
        sound.time = wrap(sound.time, sound.length);
      }
    }
    std::erase_if(source.sounds_, [](const auto& sound) { return sound.time >= sound.length; });
    return source.listed_ = !source.sounds_.empty();
  }

  void mix() {
    followListener();
    audible_.clear();
    for (const auto source : sources_) {
      if (source && !held(*source)) hear(*source);
    }
    // Copied before the tails are added and the quietest are cut, so heardLast_ holds just what
    // the sources gave.
    std::vector<Audible> fromSources = audible_;
    fadeWhatStopped();
    heardLast_ = std::move(fromSources);
    if (audible_.size() > AudioOutput::kVoices) {
      const auto cut = audible_.begin() + AudioOutput::kVoices;
      // Only the split matters, not the order within it: of 60 sounds the 12 quietest go. Their
      // time still runs on, so they can rejoin at the right place when a voice is free.
      std::ranges::nth_element(audible_, cut, std::greater(), &Audible::gain);
      audible_.erase(cut, audible_.end());
    }
    output->play(audible_);
    if (recording) output->render(Audio::kRecordingRate / Clock::kFramesPerSecond, *recording);
  }

  /// The ears of the camera that is drawn, or else the last enabled.
  Ref<AudioListener> ears() {
    // A disabled listener is forgotten here and enlists again in its onEnable().
    std::erase_if(listeners_, [](auto listener) { return !listener || !listener->running(); });
    if (listeners_.empty()) return nullptr;
    if (const Ref<Camera> drawn = Camera::main()) {
      for (const auto listener : listeners_) {
        if (&listener->object() == &drawn->object()) return listener;
      }
    }
    return listeners_.back();
  }

  /// A sound cut off mid-wave clicks, and music cut off at a change of scene jars: what was heard
  /// a frame ago and is no longer dies away, even once its source is gone.
  void fadeWhatStopped() {
    heardIds_.clear();
    for (const Audible& sound : audible_) heardIds_.push_back(sound.id);
    std::ranges::sort(heardIds_);
    const auto heardNow = [this](std::uint64_t id) {
      return std::ranges::binary_search(heardIds_, id);
    };
    // A sound heard again, such as one resumed from a pause, loses its tail; otherwise its id
    // would be in the list twice.
    std::erase_if(fading_, [&](const Fading& tail) { return heardNow(tail.sound.id); });
    for (const Audible& was : heardLast_) {
      if (!heardNow(was.id) && std::ranges::count(fading_, was.id, &Fading::id) == 0) {
        fading_.push_back({was.id, was, was.fadeOut});
      }
    }
    for (Fading& tail : fading_) {
      Audible& sound = tail.sound;
      tail.left -= Clock::kFrame;
      // No source keeps the time of a tail, so it is moved on here.
      sound.time += Clock::kFrame * sound.pitch;
      if (sound.loop) sound.time = wrap(sound.time, sound.clip->length());
    }
    std::erase_if(fading_, [](const Fading& tail) {
      return tail.left <= 0 || tail.sound.time >= tail.sound.clip->length();
    });
    for (const Fading& tail : fading_) {
      Audible faded = tail.sound;
      // Fades in a straight line: with a fadeOut of 0.2 s and 0.15 s left, the gain is three
      // quarters. With a fadeOut of 0 the tail was already erased above.
      faded.gain *= tail.left / std::max(tail.sound.fadeOut, 1e-3f);
      audible_.push_back(faded);
    }
  }

  void followListener() {
    const Ref<AudioListener> ears = this->ears();
    // Without ears, the last known place, rotation and velocity stay in use.
    if (!ears) return;
    // A change of view puts the ears elsewhere at once; they did not fly there.
    if (std::exchange(listening_, ears.get()) != ears.get()) listenerPosition_.reset();
    listenerRotation_ = ears->object().rotation();
    trackVelocity(ears->object().position(), listenerPosition_, listenerVelocity_);
  }

  void hear(AudioSource& source) {
    float gain = source.mute ? 0 : source.volume_ * listenerVolume * kHeadroom;
    float pitch = source.pitch_;
    Vec3 direction;
    if (source.spatial) {
      const bool justBegun = !source.lastPosition_;
      // Starts at the listener's velocity, so a sound that begins on a craft flying along with the
      // camera has no false Doppler shift while the smoothing catches up.
      if (justBegun) source.velocity_ = listenerVelocity_;
      trackVelocity(source.object().position(), source.lastPosition_, source.velocity_);
      const Vec3 offset = *source.lastPosition_ - listenerPosition_.value_or(Vec3());
      const float range = length(offset);
      // Falls off with distance beyond minDistance, and to nothing over the last 30% before
      // maxDistance. With 10 and 100, a range of 85 gives 10/85 times 0.5, about 0.06.
      gain *= source.minDistance / std::max({range, source.minDistance, 1e-3f}) *
              fractionOf(source.maxDistance, source.maxDistance * 0.7f, range);
      const float receding = dot(source.velocity_ - listenerVelocity_, normalized(offset));
      // Moving apart lowers the pitch: 34 m/s at doppler 1 divides it by 1.1. The clamp keeps the
      // shift within an octave either way and the divisor above zero.
      pitch /= clamp(1 + source.doppler * receding / kSpeedOfSound, 0.5f, 2);
      if (!source.around || range > source.minDistance) {
        // Turns the offset from world axes into the listener's. Inside minDistance a source marked
        // `around` keeps a zero direction and is not panned.
        direction = glm::conjugate(listenerRotation_) * normalized(offset);
      }
    }
    // Written as a negation so that a NaN is turned away as well. The group's gain comes after the
    // test, so turning a group down does not count as its sounds stopping.
    if (!(gain > kInaudible && pitch > kLowestPitch)) return;
    gain *= gainOfGroup(source.group);
    for (AudioSource::Sound& sound : source.sounds_) {
      const bool looping = source.loop && !sound.oneShot;
      // A loop is joined mid-wave, where it would click; a one-shot has its own attack.
      const float rise = looping ? std::min(sound.heard / kLoopRise, 1.f) : 1;
      sound.heard += Clock::kFrame;
      audible_.push_back({sound.id, sound.clip, sound.time, looping,
                          gain * sound.volumeScale * rise, pitch, direction, source.fadeOut});
    }
  }

  float gainOfGroup(Name group) {
    float sum = 0;
    for (const Node& parameter : ContentFiles::read("mixer")[group.view()].entries()) {
      // Decibels add up where gains multiply: -6 and -14 make -20, a gain of 0.1. A parameter
      // never set is entered at 0 and changes nothing.
      sum += decibels[parameter.text()];
    }
    return std::pow(10.f, sum / 20);
  }

  std::vector<Ref<AudioSource>> sources_;
  std::vector<Ref<AudioListener>> listeners_;
  const AudioListener* listening_ = nullptr;  ///< compared, never followed
  std::optional<Vec3> listenerPosition_;
  Quat listenerRotation_;
  Vec3 listenerVelocity_;
  struct Fading {
    std::uint64_t id;
    Audible sound;  ///< as it was last heard
    float left;     ///< s
  };

  std::vector<Audible> audible_;
  std::vector<Audible> heardLast_;  ///< from the sources, a frame ago
  std::vector<Fading> fading_;
  std::vector<std::uint64_t> heardIds_;  ///< of `audible_`, sorted
};

namespace {

AudioSystem& audio() { return theSystem<AudioSystem>(); }

}  // namespace

void Audio::setParameter(Name name, float decibels) { audio().decibels[name] = decibels; }
float Audio::parameter(Name name) { return audio().decibels[name]; }
void Audio::setListenerVolume(float volume) { audio().listenerVolume = clamp01(volume); }
float Audio::listenerVolume() { return audio().listenerVolume; }
void Audio::setPaused(bool paused) { audio().paused = paused; }
bool Audio::paused() { return audio().paused; }

bool Audio::openSpeakers() {
  audio().output = AudioOutput::speakers();
  return audio().output != nullptr;
}

void Audio::startRecording() {
  // The old output must go first: its destructor clears the current OpenAL context, which would
  // otherwise be the one just made for the loopback.
  audio().output.reset();
  audio().output = AudioOutput::loopback(kRecordingRate);
  audio().recording.emplace();
}

// Throws if startRecording() was never called. Recording goes on into an empty buffer.
std::vector<float> Audio::takeRecording() { return std::exchange(audio().recording.value(), {}); }

COMPONENT(AudioSource, ORDER(-1000),
          FIELDS(clip, loop, playOnEnable, mute, ignoreListenerPause, spatial, minDistance,
                 maxDistance, doppler, around, fadeOut, group, volume_, pitch_),
          CALLED(play));

void AudioSource::play() {
  // Only the main sound is replaced, and its old id fades out in the mix; one-shots play on.
  std::erase_if(sounds_, [](const Sound& sound) { return !sound.oneShot; });
  begin(clip, false, 1);
}

void AudioSource::playOneShot(AudioClipPtr shot, float volumeScale) {
  begin(std::move(shot), true, volumeScale);
}

void AudioSource::begin(AudioClipPtr sound, bool oneShot, float volumeScale) {
  // Ids start at 1, because 0 marks a free voice in the output.
  static std::uint64_t lastId = 0;
  if (!running() || !sound || sound->samples.empty()) return;
  // Read before the push, which moves the clip away before it gets to the length.
  const float length = sound->length();
  sounds_.push_back({std::move(sound), ++lastId, oneShot, volumeScale, length});
  audio().enlist(*this);
}

void AudioSource::onEnable() {
  if (playOnEnable) play();
}

void AudioSource::onFieldsChanged() {
  setVolume(volume_);
  setPitch(pitch_);
}

COMPONENT(AudioListener, ORDER(-1000));

void AudioListener::onEnable() { audio().addListener(*this); }

}  // namespace skyrend
