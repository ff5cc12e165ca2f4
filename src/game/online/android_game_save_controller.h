#pragma once

#include "engine/scene/component.h"
#include "game/core/store/store_mirror.h"

namespace skyrend {

/// The hooks of the platform's saved-game snapshots. This platform keeps none, so they do nothing.
class AndroidGameSaveController final : public Component, public PlatformSnapshot {
 public:
  static inline const char* snapShotName = "playerAccount3";
  static inline bool enableSaveSnapshot = false;
  static inline bool enableLoadSnapshot = true;

  void SaveGameData() {}
  void LoadGameData() {}
  void ShowSnapshots();
  void _authenticationSucceededEvent() { enableLoadSnapshot = false; }
};

}  // namespace skyrend
