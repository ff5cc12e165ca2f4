#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace skyrend {

/// Draws a mesh with one material, once or at many places.
class MeshRenderer final : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Instances> instances;  ///< none draws it once
  bool castShadows = true;               ///< see-through materials never do

  static MeshRenderer& addTo(Object& object, std::shared_ptr<Mesh> mesh,
                             std::shared_ptr<Material> material);

  Bounds bounds() const override;
  void submit(DrawList& list) override;

 private:
  const Bounds& localBounds() const;

  mutable std::optional<Bounds> instanceBounds_;
};

}  // namespace skyrend
