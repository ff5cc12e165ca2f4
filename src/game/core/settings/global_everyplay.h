#pragma once

#include "engine/scene/component.h"

namespace skyrend {

class Toggle;

/// The switches of a platform's gameplay recorder, each 0 or 1, and as a component their panel.
/// They are stored with the player's data, but every run begins with them off.
class GlobalEveryplay final : public Component {
 public:
  static inline int isDontRecordHUD = 0;
  static inline int isAutoStartRecorder = 0;
  static inline int isAutoStartFacecam = 0;
  static inline int isRecorderAsGuncam = 0;

  static void _SaveSettings();
  /// Leaves the gun camera's switch.
  static void _LoadDefault();

  Ref<Toggle> recorderToggle, facecamToggle, guncamToggle;

  void LoadSettings();
  void SaveSettings();

 private:
  void onStart() override { LoadSettings(); }
};

}  // namespace skyrend
