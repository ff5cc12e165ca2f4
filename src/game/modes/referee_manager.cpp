#include "game/modes/referee_manager.h"

namespace skyrend {

COMPONENT(RefereeManager);
STATICS(RefereeManager, side1_kill_count_extra, side2_kill_count_extra);

}  // namespace skyrend
