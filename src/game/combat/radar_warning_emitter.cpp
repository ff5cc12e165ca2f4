/*
 * Turns radar sweeps, launches and locks into warnings for the cockpit that is looked at. The
 * radar's contact list or the missile's target is read at the moment of the message, and all paths
 * meet in one sender.
 */
#include "game/combat/radar_warning_emitter.h"

#include "game/cockpit/sensors/sim_radar.h"
#include "game/combat/rockets/sim_heat_seek_missile.h"
#include "game/core/sea_level.h"
#include "game/core/tagged.h"
#include "services/realtime/realtime.h"

namespace skyrend {

COMPONENT(SimRWRTrans, FIELDS(simRadar, simHeatSeek, forceLock, isPlayerRadar),
          MESSAGES(RadarUpdate, Fire, FireWithTarget, SetSemiActiveTarget, SetObserverMode));

void SimRWRTrans::RadarUpdate() {
  if (!simRadar) return;
  for (const Ref<Object> contact : simRadar->targetList) notify(contact, "RWR_Vector_SEARCH");
}

void SimRWRTrans::Fire() {
  if (simHeatSeek) notify(simHeatSeek->myTarget, "RWR_Vector_LAUNCH");
}

void SimRWRTrans::notify(Ref<Object> target, Name notice) const {
  if (!target || !(isPlayerRadar || Realtime::isMaster())) return;
  // A forced lock overrides the notice, so even a sweep arrives as a lock.
  playerOrSelf(*target).broadcast(forceLock ? Name("RWR_Vector_LOCK") : notice,
                                  object().position() - seaLevelOrigin());
}

}  // namespace skyrend
