#pragma once

namespace skyrend {

/// The requests that any part of the game raises for the mirror of the player's progress on the
/// backend, which looks at them once a frame.
struct BackendRequests {
  static inline bool _downloadAllData = false;
  static inline bool _uploadAllData = false;
  static inline bool _uploadAllData_fast = false;    ///< only what a battle or a purchase changes
  static inline bool prevent_download_data = false;  ///< a download would overwrite newer data
};

}  // namespace skyrend
