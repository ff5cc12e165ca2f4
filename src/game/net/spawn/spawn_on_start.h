#pragma once

#include "engine/core.h"
#include "game/core/battle/unit_placeholder.h"

namespace skyrend {

/// A placeholder in a map. The master makes a networked unit below it, and the other devices adopt
/// their copies by an id that all derive alike from its place in the scene.
class SpawnOnStart final : public UnitPlaceholder {
 public:
  Template unit;
  std::string resourcesPath, resourcesName;  ///< joined, they name the unit if none is set
  Ref<Object> target;                        ///< the networked copy
  std::string id;
  bool forceScale = false;           ///< the copy's own scale is set to 1
  bool copyMeshCollider = false;     ///< the copy takes over the placeholder's collision mesh
  bool isLoadResourceAsync = false;  ///< a named unit is built a moment before it is used

  const std::string& placeholderId() const override { return id; }
  void adopt(Object& copy) override;

 private:
  void onEnable() override;
  void onDisable() override;

  Routine LateStart(float delay);
  void CollectChildren();
  void REMOTE_CollectChildren();

  void computeId();
  void spawn();

  bool first_time = true;
};

}  // namespace skyrend
