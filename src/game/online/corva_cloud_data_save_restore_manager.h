#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/online/mirror_table.h"

namespace skyrend {

/// Owns the mirror tables: every key that the settings store has read or written since they were
/// last emptied, which creating this component does.
class CorvaCloudDataSaveRestoreManager final : public Component {
 public:
  static inline MirrorTable<int> dataTable_Int;
  static inline MirrorTable<float> dataTable_Float;
  static inline MirrorTable<std::string> dataTable_String;
  static inline bool didFreshStarted = false;  ///< this run began before the welcome tutorial's end

  static void clearTables();

 private:
  void onCreate() override;
};

}  // namespace skyrend
