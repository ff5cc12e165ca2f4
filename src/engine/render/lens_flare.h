#pragma once

#include <span>

#include "engine/render/gpu_copy.h"
#include "engine/scene/component.h"

namespace skyrend {

/// Glare and ghost images in the main camera's picture, while nothing solid hides their source.
class LensFlare final : public Component {
 public:
  Color color;
  float brightness = 1;
  bool directional = true;  ///< the source lies infinitely far along its object's -z, as a sun does

  /// Those that are running.
  static std::span<LensFlare* const> all();

  GpuCopy gpu;

 private:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace skyrend
