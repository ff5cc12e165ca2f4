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

/// Smoothed, since a camera may be moved less evenly than it is meant to travel.
void trackVelocity(Vec3 position, std::optional<Vec3>& last, Vec3& velocity) {
  if (last && Clock::delta() > 0) {
    const Vec3 measured = (position - *last) / Clock::delta();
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
    source.lastPosition_.reset();
    sources_.emplace_back(source);
  }

  void addListener(AudioListener& listener) {
    std::erase_if(listeners_, [&](auto known) { return !known || known.get() == &listener; });
    listeners_.emplace_back(listener);
    listening_ = nullptr;
  }

  void onFrameEnd() override {
    if (output) mix();
    std::erase_if(sources_,
                  [this](Ref<AudioSource> source) { return !source || !advance(*source); });
  }

  void onOriginShiftEnd(Vec3 offset) override {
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
      sound.time += Clock::kFrame * source.pitch_;
      if (source.loop && !sound.oneShot && sound.time >= sound.clip->length()) {
        sound.time = wrap(sound.time, sound.clip->length());
      }
    }
    std::erase_if(source.sounds_,
                  [](const auto& sound) { return sound.time >= sound.clip->length(); });
    return source.listed_ = !source.sounds_.empty();
  }

  void mix() {
    followListener();
    audible_.clear();
    for (const auto source : sources_) {
      if (source && !held(*source)) hear(*source);
    }
    if (audible_.size() > AudioOutput::kVoices) {
      const auto cut = audible_.begin() + AudioOutput::kVoices;
      std::ranges::nth_element(audible_, cut, std::greater(), &Audible::gain);
      audible_.erase(cut, audible_.end());
    }
    output->play(audible_);
    if (recording) output->render(Audio::kRecordingRate / Clock::kFramesPerSecond, *recording);
  }

  /// The ears of the camera that is drawn, or else the last enabled.
  Ref<AudioListener> ears() {
    std::erase_if(listeners_, [](auto listener) { return !listener || !listener->running(); });
    if (listeners_.empty()) return nullptr;
    if (const Ref<Camera> drawn = Camera::main()) {
      for (const auto listener : listeners_) {
        if (&listener->object() == &drawn->object()) return listener;
      }
    }
    return listeners_.back();
  }

  void followListener() {
    const Ref<AudioListener> ears = this->ears();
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
      if (justBegun) source.velocity_ = listenerVelocity_;
      trackVelocity(source.object().position(), source.lastPosition_, source.velocity_);
      const Vec3 offset = *source.lastPosition_ - listenerPosition_.value_or(Vec3());
      const float range = length(offset);
      gain *= source.minDistance / std::max({range, source.minDistance, 1e-3f}) *
              fractionOf(source.maxDistance, source.maxDistance * 0.7f, range);
      const float receding = dot(source.velocity_ - listenerVelocity_, normalized(offset));
      pitch /= clamp(1 + source.doppler * receding / kSpeedOfSound, 0.5f, 2);
      direction = glm::conjugate(listenerRotation_) * normalized(offset);
    }
    if (!(gain > kInaudible && pitch > kLowestPitch)) return;
    gain *= gainOfGroup(source.group);
    for (const AudioSource::Sound& sound : source.sounds_) {
      audible_.push_back({sound.id, sound.clip, sound.time, source.loop && !sound.oneShot,
                          gain * sound.volumeScale, pitch, direction});
    }
  }

  float gainOfGroup(Name group) {
    float sum = 0;
    for (const Node& parameter : ContentFiles::read("mixer")[group.view()].entries()) {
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
  std::vector<Audible> audible_;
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
  audio().output.reset();
  audio().output = AudioOutput::loopback(kRecordingRate);
  audio().recording.emplace();
}

std::vector<float> Audio::takeRecording() { return std::exchange(audio().recording.value(), {}); }

COMPONENT(AudioSource, ORDER(-1000),
          FIELDS(clip, loop, playOnEnable, mute, ignoreListenerPause, spatial, minDistance,
                 maxDistance, doppler, group, volume_, pitch_),
          MESSAGES(play));

void AudioSource::play() {
  std::erase_if(sounds_, [](const Sound& sound) { return !sound.oneShot; });
  begin(clip, false, 1);
}

void AudioSource::playOneShot(AudioClipPtr shot, float volumeScale) {
  begin(std::move(shot), true, volumeScale);
}

void AudioSource::begin(AudioClipPtr sound, bool oneShot, float volumeScale) {
  static std::uint64_t lastId = 0;
  if (!running() || !sound || sound->samples.empty()) return;
  sounds_.push_back({std::move(sound), ++lastId, oneShot, volumeScale});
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
