#pragma once

#include <string>
#include <vector>

namespace skyrend {

/// The sound card's input. Where the environment variable SKYREND_MICROPHONE_FILE names a WAV
/// file (16-bit PCM), that file is what the microphone hears, from the moment it starts and then
/// silence: a test speaks through it.
class Microphone {
 public:
  /// The capture devices, the default first; a fed file counts as one.
  static std::vector<std::string> devices();
  /// Starts hearing at `rate` Hz, mono. False when there is nothing to hear with.
  static bool start(const std::string& device, int rate);
  static void stop();
  static bool recording();
  /// What was heard since the last call, -1 to 1. Never blocks.
  static std::vector<float> take();

  /// Mono samples of a 16-bit PCM WAV file at `rate`; empty when it is not one.
  static std::vector<float> readWav(const std::string& path, int rate);
};

}  // namespace skyrend
