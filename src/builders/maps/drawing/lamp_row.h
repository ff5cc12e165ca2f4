#pragma once

#include "engine/render/renderer.h"

namespace skyrend {

/// Small lamps that stay visible as points of light from far away.
class LampRow final : public Renderer {
 public:
  std::vector<Vec3> points;
  Color color;

  Bounds bounds() const override;
  void submit(DrawList& list) override;

 private:
  std::shared_ptr<Material> plainMaterial() const override;
};

}  // namespace skyrend
