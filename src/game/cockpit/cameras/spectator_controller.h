#pragma once

#include "engine/core.h"

namespace skyrend {

class CameraMountZoomPan;
class SmoothFollowCS;

/// How far from this vehicle a spectator stays.
class ZoomInfo final : public Component {
 public:
  float defaultZoom = 5, maxZoomIn = 2.5f, maxZoomOut = 10;
};

/// Lets a player without a vehicle watch the others', one after another.
class SpectatorController final : public Component {
 public:
  Ref<SmoothFollowCS> smoothFollow;
  Ref<CameraMountZoomPan> mountZoomPan;
  std::vector<Ref<Object>> playerList;
  int index = 0;

  void TouchTap(const std::string& source);

 private:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;
  void SlowStart();
  void SlowUpdate();
  void ReEnableAudio();
  void view(int step);

  float volume_ = 1;  ///< the listener's, as it was found
  bool viewedOnce_ = false;
};

}  // namespace skyrend
