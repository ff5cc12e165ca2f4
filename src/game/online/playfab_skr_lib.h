#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/store/backend_requests.h"

namespace skyrend {

class PlayfabLib;

/// Mirrors the player's progress between the settings store and the backend's record of the
/// player. Any code raises a request flag; the component, once a frame, starts an upload or a
/// download.
class PlayfabSKRLib final : public Component, public BackendRequests {
 public:
  static inline bool uploading_data = false;

  Ref<Object> savingDataPanel;  ///< shown while an upload runs
  float _upload_delay = 0.2f;   ///< s between the steps of a full upload; a short one takes twice

  Routine UploadAllData(bool full);
  void DownloadAllData();

 private:
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

  void uploadProgress();
  void uploadCareer();
  void uploaded();
  void applyDownload(const std::map<std::string, std::string>& record);

  Ref<PlayfabLib> playfablib;
  bool myUpload_ = false;  ///< the running upload is this component's
};

}  // namespace skyrend
