#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

/// Restores the settings store from the copy that the web service keeps under the platform's
/// player id, when none was kept under this device.
class GameCenterAutoDataRestore final : public Component {
 public:
  Routine RestoreGameDataPlayerID(std::string playerId);
  void LateSaveAfterRestore();
  void ShowMessageBox_OK() {}
};

}  // namespace skyrend
