#pragma once

#include <memory>

#include "game/net/spawn/spawn_location.h"

namespace skyrend {

class Texture;

/// A base that can be captured, as the tactical map shows it.
class BaseManagement final : public BaseOwnership {
 public:
  Ref<SpawnLocation> refSpawnLocation;
  float ownerHealth = 0;  ///< %: positive while the Allies hold it, negative for the Axis
  std::shared_ptr<Texture> team_1_flag;
  std::shared_ptr<Texture> team_2_flag;
};

}  // namespace skyrend
