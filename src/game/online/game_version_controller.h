#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// Offers the store page when the web service knows a newer build than this one.
class GameVersionController final : public Component {
 public:
  int latestVersionCode = 0;
  int currentVersionCode = 0;

  void checkGameVersion();
  Routine _checkGameVersion();
  void MsgBoxYesButton_clicked();
  void ReviewOnAppStoreNow();

 private:
  void onStart() override;
};

}  // namespace skyrend
