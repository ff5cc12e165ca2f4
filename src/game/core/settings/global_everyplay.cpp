/*
 * Moves the recorder switches between the statics, the panel's toggles and the cloud store. The
 * panel shows the statics when it starts, and saving reads the toggles back before it stores them.
 */
#include "game/core/settings/global_everyplay.h"

#include "engine/core.h"
#include "engine/ui/toggle.h"
#include "game/core/store/corva_cloud.h"

namespace skyrend {

COMPONENT(GlobalEveryplay, FIELDS(recorderToggle, facecamToggle, guncamToggle),
          MESSAGES(SaveSettings), UNSENT(LoadSettings));

void GlobalEveryplay::_SaveSettings() {
  CorvaCloud::SetInt("isDontRecordHUD", isDontRecordHUD);
  CorvaCloud::SetInt("isAutoStartRecorder", isAutoStartRecorder);
  CorvaCloud::SetInt("isAutoStartFacecam", isAutoStartFacecam);
  CorvaCloud::SetInt("isRecorderAsGuncam", isRecorderAsGuncam);
}

void GlobalEveryplay::_LoadDefault() {
  isDontRecordHUD = isAutoStartRecorder = isAutoStartFacecam = 0;
}

void GlobalEveryplay::LoadSettings() {
  recorderToggle->on = isAutoStartRecorder > 0;
  facecamToggle->on = isAutoStartFacecam > 0;
  guncamToggle->on = isRecorderAsGuncam > 0;
}

void GlobalEveryplay::SaveSettings() {
  // The HUD switch has no toggle on this panel, so _SaveSettings stores it as the static holds it.
  isAutoStartRecorder = recorderToggle->on;
  isAutoStartFacecam = facecamToggle->on;
  isRecorderAsGuncam = guncamToggle->on;
  _SaveSettings();
}

}  // namespace skyrend
