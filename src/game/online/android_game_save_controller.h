#pragma once

namespace skyrend {

class AndroidGameSaveController {
 public:
  /// Called when the settings store is wiped. This platform keeps no saved-game snapshot.
  static void DeleteSnapshot() {}
};

}  // namespace skyrend
