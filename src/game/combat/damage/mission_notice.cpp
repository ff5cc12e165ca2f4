/*
 * Announces a destroyed unit to the objects above it and, for one of the messages, below it.
 */
#include "game/combat/damage/mission_notice.h"

namespace skyrend {

void MissionNotice::tellMissions(Object& unit) const {
  if (sendDestroyMessageUpward) {
    unit.sendUp("SimDamageDestroyed", unit);
    unit.broadcast("SimDamageDestroyed", unit);
  }
  if (endMissionWhenDestroyed) unit.sendUp("MissionEnded", unit);
}

}  // namespace skyrend
