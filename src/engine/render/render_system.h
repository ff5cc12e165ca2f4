#pragma once

#include "engine/render/render_settings.h"
#include "engine/scene/system.h"

namespace skyrend {

/// The part of drawing that takes place in every frame, with or without a display.
class RenderSystem final : public System {
 public:
  static constexpr int kOrder = 500;

  Ambience ambience;
  Vec3 worldZero;
  int scenesUnloaded = 0;

  void onFrameEnd() override;
  void onOriginShiftEnd(Vec3 offset) override;
  void onSceneUnloaded() override;
};

}  // namespace skyrend
