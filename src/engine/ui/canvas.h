#pragma once

#include "engine/ui/box.h"

namespace skyrend {

/// The root of a panel. It covers the screen, also when it lies below another canvas.
class Canvas final : public Box {
 public:
  static constexpr Vec2 kLeastSize{1280, 720};  ///< canvas units

  int order = 0;  ///< higher lies on top; among equals, the one enabled last

  static float pixelsPerUnit();

 private:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace skyrend
