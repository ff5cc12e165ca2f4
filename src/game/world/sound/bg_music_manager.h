#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

namespace skyrend {

/// Puts the player's volumes in force, and plays one random track after another.
class BGMusicManager final : public Component {
 public:
  static inline bool isEnable = true;  ///< the music's volume is above its lowest
  static inline int playedIndex = -1;  ///< of the last random track

  Ref<AudioSource> audioSource;
  // Paths of the tracks, each made only when it is played: a track holds megabytes of samples.
  std::vector<std::string> musicSet1;         ///< played at random
  std::vector<std::string> musicSetSingle_1;  ///< played by PlaySingleSong

  void PlaySingleSong(int index);

 private:
  void onCreate() override { audioSource->setEnabled(false); }
  void onStart() override;
  void LateStart();
  void SlowUpdate();
  void followSetting();
  void play(const std::string& track);
};

}  // namespace skyrend
