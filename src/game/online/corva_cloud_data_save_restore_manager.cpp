#include "game/online/corva_cloud_data_save_restore_manager.h"

#include "engine/core.h"

namespace skyrend {

// First, or it would drop what others read from the store at their own creation.
COMPONENT(CorvaCloudDataSaveRestoreManager, ORDER(-100));
STATICS(CorvaCloudDataSaveRestoreManager, didFreshStarted);

void CorvaCloudDataSaveRestoreManager::clearTables() {
  dataTable_Int.clear();
  dataTable_Float.clear();
  dataTable_String.clear();
}

void CorvaCloudDataSaveRestoreManager::onCreate() { clearTables(); }

}  // namespace skyrend
