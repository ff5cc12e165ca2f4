#pragma once

#include "engine/audio/audio.h"
#include "engine/core.h"

namespace skyrend {

/// A stretch of what the listener hears. Call Audio::startRecording first.
struct Heard {
  std::vector<float> samples;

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

  /// The strongest frequency in that range, to one part in two hundred.
  float pitch(float lowest, float highest) const {
    std::pair<double, float> best;
    for (float frequency = lowest; frequency <= highest; frequency *= 1.005f) {
      const double turn = 2 * std::cos(2.0 * kPi * frequency / Audio::kRecordingRate);
      double last = 0, before = 0;  // Goertzel's filter
      for (const float sample : samples)
        before = std::exchange(last, sample + turn * last - before);
      best = std::max(best, {last * last + before * before - turn * last * before, frequency});
    }
    return best.second;
  }
};

}  // namespace skyrend
