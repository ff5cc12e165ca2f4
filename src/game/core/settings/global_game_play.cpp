#include "game/core/settings/global_game_play.h"

#include "engine/core.h"
#include "engine/device/preferences.h"
#include "game/core/store/corva_cloud.h"

namespace skyrend {

STATICS(GlobalGamePlay, musicVol, sfxVol, enableVoiceChat, enableAIM_gyro_Control);

void GlobalGamePlay::_LoadSettings() {
  if (!Preferences::has("musicVol")) return;
  musicVol = Preferences::getFloat("musicVol");
  sfxVol = Preferences::getFloat("sfxVol");
  enableVoiceChat = CorvaCloud::GetInt("enableVoiceChat");
  enableAIM_gyro_Control = CorvaCloud::GetInt("enableAIM_gyro_Control");
}

void GlobalGamePlay::_SaveSettings() {
  Preferences::setFloat("musicVol", musicVol);
  Preferences::setFloat("sfxVol", sfxVol);
  CorvaCloud::SetInt("enableVoiceChat", enableVoiceChat);
  CorvaCloud::SetInt("enableAIM_gyro_Control", enableAIM_gyro_Control);
}

}  // namespace skyrend
