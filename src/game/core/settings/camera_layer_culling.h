#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// Gives its camera the graphics settings' draw distances.
class CameraLayerCulling final : public Component {
 public:
  void ApplyDistSettings();

 private:
  void onStart() override { ApplyDistSettings(); }
};

}  // namespace skyrend
