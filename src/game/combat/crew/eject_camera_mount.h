#pragma once

#include "engine/core.h"

namespace skyrend {

class SmoothFollowCS;

/// The camera rig of a pilot who has jumped: it backs away while it watches him.
class EjectCameraMount final : public Component {
 public:
  Ref<SmoothFollowCS> smoothFollow;
  Ref<Object> tLookAt;
  float height = 0;  ///< m
  float far = 2;     ///< m

 private:
  void onFrame() override;
  void onDestroy() override;
};

}  // namespace skyrend
