#include "game/modes/base_management.h"

#include "engine/render/texture.h"

namespace skyrend {

COMPONENT(BaseManagement,
          FIELDS(baseID, ownerTeamID, refSpawnLocation, ownerHealth, team_1_flag, team_2_flag));

}  // namespace skyrend
