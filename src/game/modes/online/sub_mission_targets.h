#pragma once

#include <memory>

#include "engine/core.h"

namespace skyrend {

class Material;
class MeshRenderer;
class SubMissionManager;

/// Inside a sub-mission: makes the children of its object the targets, once the manager is there.
class SubMissionAutoFillTarget final : public Component {
 private:
  void onStart() override { repeat("FindManager", 1, 1); }
  void FindManager();

  Ref<SubMissionManager> subMan;
};

/// On a target: shows the wreck's material on the nearby model once the target is destroyed.
class SubMissionFindObjectRender final : public Component {
 public:
  std::shared_ptr<Material> damageMaterial;

  void SimDamageDestroyed();

 private:
  void onStart() override;
  void FindRenderer();

  Ref<MeshRenderer> renderObject;
};

}  // namespace skyrend
