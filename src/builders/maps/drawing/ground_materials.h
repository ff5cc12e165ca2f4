#pragma once

#include "builders/maps/geography.h"
#include "engine/render/material.h"

namespace skyrend {

/// How a map's land and water look. content/shaders/ground.frag says what each texture holds.
struct GroundMaterials {
  explicit GroundMaterials(const std::shared_ptr<const Geography>& geography);

  std::shared_ptr<Material> inland;
  std::shared_ptr<Material> coast;
  std::shared_ptr<Material> sea;
};

}  // namespace skyrend
