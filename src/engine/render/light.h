#pragma once

#include <span>

#include "engine/scene/component.h"

namespace skyrend {

/// Shines along its object's +z. A camera uses the brightest sun and the four lamps that matter
/// most to it.
class Light final : public Component {
 public:
  enum class Kind { Sun, Point, Spot };

  Kind kind = Kind::Point;
  Color color;
  float intensity = 1;            ///< 1 shows a surface that faces it in its own colour
  float range = 10;               ///< m, of a lamp
  float spotAngle = 30;           ///< degrees, the whole cone
  bool shadows = true;            ///< only a sun casts any
  LayerMask layers = kAllLayers;  ///< it serves the cameras that see one of these

  /// Those that are running.
  static std::span<Light* const> all();

 private:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace skyrend
