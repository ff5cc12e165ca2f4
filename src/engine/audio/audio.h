#pragma once

#include <vector>

#include "engine/base/name.h"

namespace skyrend {

/// The mixer and the way out to the speakers.
class Audio {
 public:
  static constexpr int kRecordingRate = 44100;  ///< Hz

  /// In decibels; content/mixer.yaml says which parameters weigh on which group.
  static void setParameter(Name name, float decibels);
  static float parameter(Name name);

  static void setListenerVolume(float volume);
  static float listenerVolume();
  /// Holds every source but those that ignore it.
  static void setPaused(bool paused);
  static bool paused();

  /// False, and silence, if there is no sound card.
  static bool openSpeakers();
  /// Mixes into memory in place of the speakers, a frame's worth each frame.
  static void startRecording();
  /// What was mixed since the last call, both channels averaged.
  static std::vector<float> takeRecording();
};

}  // namespace skyrend
