#pragma once

#include <memory>
#include <span>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace skyrend {

/// Throws a picture along its object's +z, in parallel rays, onto solid surfaces. Of its material
/// it uses "_ShadowTex" (or "_MainTex") times "_Color", laid over by their alpha.
class Projector final : public Component {
 public:
  std::shared_ptr<Material> material;
  float size = 5;    ///< m, half the picture's side
  float range = 50;  ///< m; the picture fades towards it
  LayerMask ignoreLayers = 0;

  /// Those that are running.
  static std::span<Projector* const> all();

 private:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace skyrend
