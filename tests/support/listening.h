#pragma once

#include "engine/audio/audio.h"
#include "engine/core.h"

namespace skyrend {

/// A stretch of what the listener hears. Call Audio::startRecording first.
struct Heard {
  std::vector<float> samples;
  int rate = Audio::kRecordingRate;  ///< Hz

  static Heard over(float seconds) {
    Audio::takeRecording();
    Scene::runFor(seconds);
    return {Audio::takeRecording()};
  }

  float loudness() const {
    double sum = 0;
    for (const float sample : samples) sum += square(sample);
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
  }

  float decibels() const { return 20 * std::log10(std::max(loudness(), 1e-9f)); }

  /// The share of the energy above that frequency, through a steep high-pass filter.
  float shareAbove(float frequency) const {
    Heard high{samples, rate};
    for (int pass = 0; pass < 2; ++pass) high.highPass(frequency);
    return square(high.loudness() / std::max(loudness(), 1e-9f));
  }

  /// The strongest rate at which the loudness beats in that range, such as blades' slaps.
  float beat(float lowest, float highest) const {
    Heard envelope{samples, rate};
    for (float& sample : envelope.samples) sample = std::abs(sample);
    return envelope.pitch(lowest, highest);
  }

  /// The strongest frequency in that range, to one part in two hundred.
  float pitch(float lowest, float highest) const {
    std::pair<double, float> best;
    for (float frequency = lowest; frequency <= highest; frequency *= 1.005f) {
      best = std::max(best, {energyAt(frequency), frequency});
    }
    return best.second;
  }

  /// The note of a tone rich in harmonics, whichever of them is loudest: the frequency in that
  /// range whose first three harmonics together are strongest.
  float fundamental(float lowest, float highest) const {
    std::pair<double, float> best;
    for (float frequency = lowest; frequency <= highest; frequency *= 1.005f) {
      double product = 1;
      for (int harmonic = 1; harmonic <= 3; ++harmonic) product *= energyAt(harmonic * frequency);
      best = std::max(best, {product, frequency});
    }
    return best.second;
  }

 private:
  /// By Goertzel's filter.
  double energyAt(float frequency) const {
    const double turn = 2 * std::cos(2.0 * kPi * frequency / rate);
    double last = 0, before = 0;
    for (const float sample : samples) before = std::exchange(last, sample + turn * last - before);
    return last * last + before * before - turn * last * before;
  }

  /// Two poles, maximally flat.
  void highPass(float frequency) {
    const double w = 2 * kPi * frequency / rate;
    const double alpha = std::sin(w) / std::sqrt(2.0);
    const double cosine = std::cos(w);
    const double a0 = 1 + alpha;
    const double b0 = (1 + cosine) / 2 / a0, b1 = -(1 + cosine) / a0, b2 = b0;
    const double a1 = -2 * cosine / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& sample : samples) {
      const double y = b0 * sample + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = std::exchange(x1, sample);
      y2 = std::exchange(y1, y);
      sample = static_cast<float>(y);
    }
  }
};

}  // namespace skyrend
