/*
 * Keeps the volumes in the preferences and the two switches in the cloud store, with the statics
 * as the working copy between them and the panel. Starting the panel reloads the statics and shows
 * them, while enabling it only shows them. A dragged slider feeds the statics and the mixer after
 * a short delay, but nothing is stored until SaveSettings.
 */
#include "game/core/settings/global_game_play.h"

#include "engine/audio/audio.h"
#include "engine/core.h"
#include "engine/device/preferences.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/core/store/corva_cloud.h"
#include "game/core/surroundings.h"

namespace skyrend {
namespace {

constexpr float kApplyDelay = 0.3f;  // s

}  // namespace

COMPONENT(GlobalGamePlay,
          FIELDS(sldMusicVolume, sldEngineSound, toggleEnableVoiceChat, toggleEnableAIMgyroControl),
          MESSAGES(SaveSettings, OnSlidersChanged, GetUIValue), UNSENT(LoadSettings));
STATICS(GlobalGamePlay, musicVol, sfxVol, enableVoiceChat, enableAIM_gyro_Control);

void GlobalGamePlay::applyVolumes() {
  Audio::setParameter("musicVol", musicVol);
  Audio::setParameter("sfxVol", sfxVol);
}

void GlobalGamePlay::_LoadSettings() {
  // The music volume's key vouches for the whole group: without it the cloud switches are not read
  // either.
  if (!Preferences::has("musicVol")) return;
  musicVol = Preferences::getFloatWithin("musicVol", kLowestVolume, 0, 0);
  sfxVol = Preferences::getFloatWithin("sfxVol", kLowestVolume, 0, 0);
  enableVoiceChat = CorvaCloud::GetInt("enableVoiceChat");
  enableAIM_gyro_Control = CorvaCloud::GetInt("enableAIM_gyro_Control");
}

void GlobalGamePlay::_SaveSettings() {
  Preferences::setFloat("musicVol", musicVol);
  Preferences::setFloat("sfxVol", sfxVol);
  CorvaCloud::SetInt("enableVoiceChat", enableVoiceChat);
  CorvaCloud::SetInt("enableAIM_gyro_Control", enableAIM_gyro_Control);
}

void GlobalGamePlay::LoadSettings() {
  _LoadSettings();
  SetUIValue();
}

void GlobalGamePlay::SaveSettings() {
  GetUIValue();
  _SaveSettings();
}

void GlobalGamePlay::OnSlidersChanged() {
  // A call already waiting is left to run instead of being pushed back, so a long drag is heard
  // about every 0.3 s and not just at its end. The sliders are read when the call runs, so it
  // picks up their latest position.
  if (!isPending("GetUIValue")) callAfter("GetUIValue", kApplyDelay);
}

void GlobalGamePlay::SetUIValue() {
  sldMusicVolume->setValue(musicVol);
  sldEngineSound->setValue(sfxVol);
  toggleEnableAIMgyroControl->on = enableAIM_gyro_Control == 1;
  applyVolumes();
}

void GlobalGamePlay::GetUIValue() {
  musicVol = sldMusicVolume->value;
  sfxVol = sldEngineSound->value;
  applyVolumes();
  if (toggleEnableVoiceChat) readVoiceChat();
  enableAIM_gyro_Control = toggleEnableAIMgyroControl->on;
}

void GlobalGamePlay::readVoiceChat() {
  if (toggleEnableVoiceChat->on) {
    // Switching on only asks for the microphone. enableVoiceChat is not raised here, so while it
    // stays 0 each reading of the panel asks again.
    if (enableVoiceChat == 0) broadcast("RequestMicPermission");
    return;
  }
  enableVoiceChat = 0;
  tellEnvironment("TurnOffVoiceChat");
}

}  // namespace skyrend
