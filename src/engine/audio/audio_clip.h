#pragma once

#include <memory>
#include <vector>

namespace skyrend {

/// Mono sound. Do not change the samples once it has been played.
struct AudioClip {
  std::vector<float> samples;  ///< -1 to 1
  int sampleRate = 44100;      ///< Hz

  float length() const { return static_cast<float>(samples.size()) / sampleRate; }  ///< s
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace skyrend
