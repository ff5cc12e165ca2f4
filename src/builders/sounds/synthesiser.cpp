/*
 * Computes the game's sounds and music as samples from their sheets. For an effect, a LayerMaker
 * makes each layer in turn, and the sum is saturated and scaled to its peak. For music, playNote
 * adds every note into one track, which then gets its echoes. Filter serves both paths and keeps
 * its state between samples, so each voice and each pass needs one of its own. The layers of an
 * effect draw from one random stream, so their order and lengths affect the noise of those that
 * follow.
 */
#include "builders/sounds/sound_sheet.h"

namespace skyrend {
namespace {

constexpr int kRate = 24000;  // Hz

using Samples = std::vector<float>;

int samplesIn(float seconds) { return roundToInt(seconds * kRate); }

void scaleToPeak(Samples& samples, float peak) {
  // The tiny floor keeps silence from dividing by zero: all zeros stay zeros.
  float highest = 1e-9f;
  for (const float sample : samples) highest = std::max(highest, std::abs(sample));
  for (float& sample : samples) sample *= peak / highest;
}

/// Two poles, stable however the frequency moves.
class Filter {
 public:
  struct Outputs {
    float low, high;
  };

  void tune(float frequency, float resonance) {
    // The tangent grows without bound towards half the sample rate, so the frequency is capped at
    // 0.45 of the rate, which is 10800 Hz.
    gain_ = std::tan(kPi * std::min(frequency / kRate, 0.45f));
    damping_ = 1 / resonance;
  }

  Outputs run(float input) {
    // Both integrators depend on the output they help to make. Solving that loop for `high` first
    // avoids a sample of delay in the feedback, which is what keeps the filter stable while it is
    // retuned.
    const float high =
        (input - (damping_ + gain_) * band_ - low_) / (1 + gain_ * (damping_ + gain_));
    const float band = band_ + gain_ * high;
    const float low = low_ + gain_ * band;
    // The state lives on through tune(), so a new frequency does not restart the filter.
    band_ = band + gain_ * high;
    low_ = low + gain_ * band;
    return {low, high};
  }

 private:
  float gain_ = 0, damping_ = 1, band_ = 0, low_ = 0;
};

class LayerMaker {
 public:
  LayerMaker(const SoundSheet& sheet, const SoundLayer& layer, RandomStream& random)
      : sheet_(sheet), layer_(layer), random_(random) {
    // Drawn whatever the wave, so changing `cylinders` shifts the random numbers of all that
    // follows. Firings needs at least one, as waveAt takes a remainder by their number.
    for (int i = 0; i < layer.cylinders; ++i) strengths_.push_back(random.range(0.55f, 1));
  }

  Samples make(int count) {
    Samples samples = oscillate(count);
    if (layer_.lowPass > 0) filter(samples, layer_.lowPass, &Filter::Outputs::low);
    if (layer_.highPass > 0) filter(samples, layer_.highPass, &Filter::Outputs::high);
    shape(samples);
    // Filters and envelope change the level, so the gain is applied last and is the true peak of
    // the voice.
    scaleToPeak(samples, layer_.gain);
    return samples;
  }

 private:
  /// A loop holds a whole number of each of its cycles, or it would click.
  float fitted(float frequency) const {
    // In a loop of 2 s, 100.2 Hz would make 200.4 cycles; it becomes 100 Hz with 200. Anything
    // under half a cycle per loop rounds to 0.
    return sheet_.loop ? roundEven(frequency * sheet_.length) / sheet_.length : frequency;
  }

  Samples oscillate(int count) {
    Samples samples(count);
    // The count-th root, so that the steps multiply up to `glide` over the whole voice. In a loop
    // the cycles stay whole only with a glide of 1.
    const double glidePerSample = std::pow(layer_.glide, 1.0 / count);
    double step = static_cast<double>(fitted(layer_.frequency)) / kRate;
    double phase = 0;
    for (float& sample : samples) {
      const int cycle = static_cast<int>(phase);
      sample = waveAt(cycle, static_cast<float>(phase - cycle));
      phase += step *= glidePerSample;
    }
    return samples;
  }

  float waveAt(int cycle, float phase) {
    using Wave = SoundLayer::Wave;
    switch (layer_.wave) {
      case Wave::Noise: return random_.range(-1, 1);
      case Wave::Sine: return std::sin(2 * kPi * phase);
      case Wave::Saw: return 2 * phase - 1;
      case Wave::Crackle:
        // The chance of a click per sample is frequency / kRate, so 100 gives about 100 a second.
        // It takes the sheet's frequency directly, and `glide` has no effect on it.
        return random_.value() * kRate < layer_.frequency ? random_.range(-1, 1) : 0;
      case Wave::Firings:
        // Each cycle is a burst of noise that falls to e^-6, about 0.0025, before the next. With 9
        // cylinders the pattern of strengths repeats every 9 cycles.
        return strengths_[cycle % strengths_.size()] * std::exp(-6 * phase) *
               random_.range(0.4f, 1);
    }
    return 0;
  }

  void filter(Samples& samples, float frequency, float Filter::Outputs::*output) const {
    constexpr std::size_t kRetuneEvery = 64;
    Filter filter;
    filter.tune(frequency, layer_.resonance);
    // A loop's filter has heard the end before the beginning.
    if (sheet_.loop) {
      // This pass is only for the state it leaves behind; its output is dropped. Starting from
      // silence, the first samples would not join up with the last.
      for (const float sample : samples) filter.run(sample);
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
      // The tangent and the power are costly, so the sweep moves in steps of 64 samples, under 3
      // ms.
      if (i % kRetuneEvery == 0) {
        const float progress = static_cast<float>(i) / static_cast<float>(samples.size());
        filter.tune(frequency * std::pow(layer_.sweep, progress), layer_.resonance);
      }
      samples[i] = filter.run(samples[i]).*output;
    }
  }

  void shape(Samples& samples) const {
    const float throbRate = fitted(layer_.throb.x);
    const float length = static_cast<float>(samples.size()) / kRate;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const float time = static_cast<float>(i) / kRate;
      // Starts at full level and dips to 1 - depth half a cycle later: a depth of 0.4 swings
      // between 1 and 0.6.
      samples[i] *= 1 - layer_.throb.y * (1 - std::cos(2 * kPi * throbRate * time)) / 2;
      if (sheet_.loop) continue;
      // The last factor stays 1 until 85% of the voice and then falls to 0, so a slow decay does
      // not end in a click. `attack` must be above 0, or the first sample would be 0 / 0.
      samples[i] *= clamp01(time / layer_.attack) * std::exp(-time / layer_.decay) *
                    fractionOf(length, length * 0.85f, time);
    }
  }

  const SoundSheet& sheet_;
  const SoundLayer& layer_;
  RandomStream& random_;
  std::vector<float> strengths_;
};

float frequencyOf(std::string_view note) {
  // A letter's position is its semitone above C, the blanks standing for the black keys: C 0, E 4,
  // F 5, A 9.
  constexpr std::string_view kScale = "C D EF G A B";
  constexpr int kConcertA = 57;  // semitones above C0
  const std::size_t letter = kScale.find(note.at(0));
  const auto octave = parseInt(note.substr(note.size() - 1));
  if (letter == std::string_view::npos || !octave) {
    throw ContentError(fmt::format("\"{}\" is not a note", note));
  }
  // A4 gives 4 * 12 + 9 = 57 and so 440 Hz; F#4 gives 54, about 370 Hz. note[1] exists by now,
  // since a single character cannot be both letter and octave.
  const int semitone =
      *octave * 12 + static_cast<int>(letter) + (note[1] == '#') - (note[1] == 'b');
  return 440 * std::exp2(static_cast<float>(semitone - kConcertA) / 12);
}

struct Instrument {
  float attack;      ///< s
  float release;     ///< s
  float brightness;  ///< the filter's frequency over the note's
  float detune;      ///< between its two voices
  float gain;
};

constexpr Instrument kStrings{1.2f, 1.4f, 2.5f, 0.004f, 0.5f};
constexpr Instrument kHorn{0.12f, 0.35f, 2.0f, 0.0008f, 0.9f};

void playNote(Samples& track, const Instrument& instrument, float frequency, float start,
              float held) {
  Filter filter;
  filter.tune(frequency * instrument.brightness, 0.8f);
  // Two saws slightly apart beat against each other: 440 Hz with a detune of 0.004 gives 438.2 and
  // 441.8.
  const Vec2 step = Vec2(1 - instrument.detune, 1 + instrument.detune) * (frequency / kRate);
  Vec2 phase(0, 0.2f);
  const float end = held + instrument.release;
  // subspan checks no bounds, so the caller must leave room in the track for the note and its
  // release.
  const std::span note = std::span(track).subspan(samplesIn(start), samplesIn(end));
  for (std::size_t i = 0; i < note.size(); ++i) {
    const float time = static_cast<float>(i) / kRate;
    phase = glm::fract(phase + step);
    note[i] += filter.run(phase.x + phase.y - 1).low * instrument.gain *
               smoothFraction(0, instrument.attack, time) * smoothFraction(end, held, time);
  }
}

void addHall(Samples& track) {
  for (const float delay : {0.113f, 0.179f, 0.271f}) {
    const std::size_t lag = samplesIn(delay);
    // Works in place and forwards, so track[i - lag] already holds its own echo and the echoes
    // repeat at 0.3, 0.09, 0.027 of the level.
    for (std::size_t i = lag; i < track.size(); ++i) track[i] += 0.3f * track[i - lag];
  }
}

}  // namespace

AudioClip synthesise(const SoundSheet& sheet) {
  RandomStream random(sheet.layers.size());
  Samples sum(samplesIn(sheet.length));
  for (const SoundLayer& layer : sheet.layers) {
    // A start beyond the end is pulled back to the last sample, so a voice has at least one as
    // long as the sum has.
    const int first = std::min(samplesIn(layer.start), static_cast<int>(sum.size()) - 1);
    const Samples voice =
        LayerMaker(sheet, layer, random).make(static_cast<int>(sum.size()) - first);
    std::transform(voice.begin(), voice.end(), sum.begin() + first, sum.begin() + first,
                   std::plus());
  }
  // The drive sets how far into the curve of tanh the sum reaches. At 3, a sample at half the peak
  // ends at 0.91 of it; at 0.1 it stays near half.
  scaleToPeak(sum, sheet.drive);
  for (float& sample : sum) sample = std::tanh(sample);
  scaleToPeak(sum, sheet.peak);
  return {std::move(sum), kRate};
}

AudioClip synthesise(const MusicSheet& sheet) {
  constexpr float kTail = 4;  // s, for the last notes to die away
  const float beat = 60 / sheet.tempo;
  const float bar = beat * sheet.beatsPerChord;
  const float length = bar * static_cast<float>(sheet.chords.size());
  Samples track(samplesIn(length + kTail));

  float time = 0;
  for (const std::string& chord : sheet.chords) {
    for (const auto& note : split(chord, ' '))
      playNote(track, kStrings, frequencyOf(note), time, bar);
    time += bar;
  }
  time = 0;
  for (const std::string& word : split(trimmed(sheet.melody), ' ')) {
    const auto parts = split(word, ':');
    // "F#4:2" lasts two beats. Without a colon the last part is the note itself, which is no
    // number, and it lasts one.
    const float held = beat * parseFloat(parts.back()).value_or(1);
    if (time + held > length + beat) throw ContentError("the melody outlasts the chords");
    // Released at 0.9 of its time, so that a repeated note is heard as a new one.
    if (parts[0] != "-") playNote(track, kHorn, frequencyOf(parts[0]), time, held * 0.9f);
    time += held;
  }
  addHall(track);
  scaleToPeak(track, 0.35f);
  return {std::move(track), kRate};
}

template <class Sheet>
static void declareClips(std::string_view file, const std::string& folder, Lifetime lifetime) {
  for (const Node& entry : ContentFiles::read(file).entries()) {
    Library<AudioClip>::add(
        folder + entry.key(),
        [&entry] { return std::make_shared<AudioClip>(synthesise(entry.as<Sheet>())); }, lifetime);
  }
}

RESOURCES(sounds) {
  declareClips<SoundSheet>("sounds/effects", "sounds/", Lifetime::Program);
  // A track is some 4 MB of samples and only the menus play music, so a battle holds none of it:
  // the menus make their tracks again on the way back.
  declareClips<MusicSheet>("sounds/music", "music/", Lifetime::Scene);
}

}  // namespace skyrend
