#pragma once

#include <map>
#include <string>

namespace skyrend {

template <class T>
using MirrorTable = std::map<std::string, T>;

/// Every key that the settings store has read or written since the tables were last emptied, for
/// the copy that the web service keeps.
struct StoreMirror {
  static inline MirrorTable<int> dataTable_Int;
  static inline MirrorTable<float> dataTable_Float;
  static inline MirrorTable<std::string> dataTable_String;
  static inline bool didFreshStarted = false;  ///< this run began before the welcome tutorial's end
  static inline bool didRestoreFromCorvaCloud = false;

  static void clearTables() {
    dataTable_Int.clear();
    dataTable_Float.clear();
    dataTable_String.clear();
  }
};

/// The platform's own snapshot of the player's account. A desktop keeps none.
struct PlatformSnapshot {
  /// Called when the settings store is wiped.
  static void DeleteSnapshot() {}
};

}  // namespace skyrend
