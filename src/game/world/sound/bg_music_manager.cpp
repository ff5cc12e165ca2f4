/*
 * Keeps one audio source supplied with music. A repeating poll first switches the source on or off
 * to match the player's music volume, then starts a random track if the source is idle. Random
 * tracks and single songs both end in play, so a single song holds the poll off until it is over.
 */
#include "game/world/sound/bg_music_manager.h"

#include "engine/audio/audio.h"
#include "engine/content/library.h"
#include "game/core/settings/global_game_play.h"

namespace skyrend {

COMPONENT(BGMusicManager, FIELDS(audioSource, musicSet1, musicSetSingle_1),
          MESSAGES(LateStart, SlowUpdate), UNSENT(PlaySingleSong));
STATICS(BGMusicManager, isEnable, playedIndex);

void BGMusicManager::onStart() {
  callAfter("LateStart", 1);
  repeat("SlowUpdate", 3, 4);
}

void BGMusicManager::LateStart() {
  GlobalGamePlay::applyVolumes();
  followSetting();
}

void BGMusicManager::followSetting() {
  isEnable = GlobalGamePlay::musicVol != GlobalGamePlay::kLowestVolume;
  audioSource->setEnabled(isEnable);
}

void BGMusicManager::SlowUpdate() {
  followSetting();
  if (!isEnable || audioSource->isPlaying() || musicSet1.empty()) return;
  const int count = static_cast<int>(musicSet1.size());
  const int first = randomInt(0, count);
  // A draw that matches the last track is repeated just once, so a track can still follow itself:
  // with four tracks, one time in sixteen. A list of one track therefore still plays.
  playedIndex = first == playedIndex ? randomInt(0, count) : first;
  play(musicSet1[playedIndex]);
}

void BGMusicManager::PlaySingleSong(int index) {
  // A control that names a track the list does not hold plays nothing, rather than stop the game.
  if (index < 0 || index >= static_cast<int>(musicSetSingle_1.size())) {
    return logWarning("there is no single song {}", index);
  }
  play(musicSetSingle_1[index]);
}

void BGMusicManager::play(const std::string& track) {
  AudioClipPtr clip = Library<AudioClip>::find(track);
  if (!clip) return logWarning("there is no track \"{}\"", track);
  audioSource->ignoreListenerPause = true;
  // The track must come to an end, since SlowUpdate picks the next one when isPlaying turns false.
  audioSource->loop = false;
  audioSource->clip = std::move(clip);
  audioSource->play();
}

}  // namespace skyrend
