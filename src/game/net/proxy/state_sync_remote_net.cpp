/*
 * Forwards events on the copy to its owner through the proxy's photonView2. Two seconds after the
 * start it also asks the owner for the initial state.
 */
#include "game/net/proxy/state_sync_remote_net.h"

#include "game/combat/damage/sim_damagable_part.h"
#include "game/net/proxy/player_manager_net.h"

namespace skyrend {

COMPONENT(StateSyncRemoteNET, FIELDS(usePartialDamage, unitType),
          MESSAGES(SlowStart, Damage, PartialDamage, EngineDamage, SetLastDamageByPlayer,
                   RWR_Vector_LOCK, RWR_Vector_LAUNCH, RWR_Vector_SEARCH),
          UNSENT(SetDamageUnitType_REMOTE));

void StateSyncRemoteNET::onStart() {
  callAfter("SlowStart", 2);
  broadcast("SetStateSyncRemoteRef", this);
}

void StateSyncRemoteNET::Damage(Vec2 hit) {
  // A hit on the whole vehicle is dropped if parts take the damage, or if AmorDamageCheck turns
  // down hit.x for this unit type.
  if (usePartialDamage || !SimDamagablePart::AmorDamageCheck(hit.x, unitType)) return;
  tellOwner("RPC_Damage", {hit});
}

void StateSyncRemoteNET::tellOwner(Name call, const Values& args) {
  if (!parentNETManager) return;
  NetworkView& view = *parentNETManager->photonView2;
  view.callValues(call, view.owner(), args);
}

}  // namespace skyrend
