#pragma once

#include "engine/core.h"

namespace skyrend {

class GunnerTargeting;
class Picture;

/// On a small camera that follows a computer gunner's target, for the panel's targeting screen.
class FLIR_controller final : public Component {
 public:
  Ref<GunnerTargeting> gunner;

 private:
  void onStart() override;
  void onFrame() override;
  void onDisable() override;

  Ref<Picture> rawImage;
};

}  // namespace skyrend
