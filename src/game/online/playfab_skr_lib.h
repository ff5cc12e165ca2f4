#pragma once

namespace skyrend {

/// Requests to the backend's cloud-save sync.
class PlayfabSKRLib {
 public:
  static inline bool _downloadAllData = false;
  static inline bool _uploadAllData = false;
  static inline bool _uploadAllData_fast = false;    ///< only what a battle or a purchase changes
  static inline bool prevent_download_data = false;  ///< a download would overwrite newer data
};

}  // namespace skyrend
