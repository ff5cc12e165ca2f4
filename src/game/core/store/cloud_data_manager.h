#pragma once

namespace skyrend {

class CloudDataManager {
 public:
  /// Called after each save of the profile. This platform has no cloud key-value store to sync.
  static void iCloudSyncData() {}
};

}  // namespace skyrend
