#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// The hooks of the platform's saved-game snapshots. This platform keeps none, so they do nothing.
class AndroidGameSaveController final : public Component {
 public:
  static inline const char* snapShotName = "playerAccount3";
  static inline bool enableSaveSnapshot = false;
  static inline bool enableLoadSnapshot = true;

  /// Called when the settings store is wiped.
  static void DeleteSnapshot() {}

  void SaveGameData() {}
  void LoadGameData() {}
  void ShowSnapshots();
  void _authenticationSucceededEvent() { enableLoadSnapshot = false; }
};

}  // namespace skyrend
