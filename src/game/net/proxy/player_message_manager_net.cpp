/*
 * Turns calls from other devices into messages broadcast on one player's vehicle. There are two
 * gates: replay asks that the vehicle is loaded and that the caller is the view's owner, deal that
 * the vehicle here is the owner's own. A call that does not pass is dropped, not kept for later,
 * so one that arrives before the vehicle has loaded has no effect. refit and replayTarget both go
 * through replay and share its gate.
 */
#include "game/net/proxy/player_message_manager_net.h"

#include "game/net/proxy/player_manager_net.h"
#include "services/realtime/realtime.h"

namespace skyrend {

COMPONENT(PlayerMessageManagerNET, FIELDS(playerManager),
          MESSAGES(RPC_SelectWeapon, RPC_JettisonWeapon, RPC_SetGunConvergence, RPC_FireWeapon,
                   RPC_StopWeapon, RPC_FireWeaponCannon, RPC_StopWeaponCannon,
                   RPC_ClearHeatSeekTarget, RPC_ClearSemiActiveTarget, RPC_Reload,
                   RPC_SetLoadoutConfig, RPC_LandingGearUp, RPC_LandingGearDown, RPC_AfterburnON,
                   RPC_AfterburnOFF, RPC_CanopyOpen, RPC_CanopyClose, RPC_SendAirbrakeDeploy,
                   RPC_SendAirbrakeRetract, RPC_HookUp, RPC_HookDown, RPC_ApplyFlapsSetting,
                   RPC_SetSkinIndex, RPC_PlayerCollectPassenger, RPC_Destroyed, RPC_StruckWater,
                   RPC_Explode_REMOTE, RPC_ExecutePropDamage_REMOTE, RPC_PilotEjectNow, RPC_Repair,
                   RPC_PlaneDamageSync, RPC_BreakAway, RPC_EngineFireSmokeEffects, RPC_RepairEngine,
                   RPC_ExecuteFireEffect, RPC_ApplyDamageTexture1, RPC_ApplyDamageTexture2,
                   RPC_ApplyDamageTexture3, RPC_ApplyDamageTexture4, RPC_ControlSurfaceDestroy,
                   RPC_ControlSurfaceDestroyNoSmoke, RPC_UpdatePartialHealthPercent,
                   RPC_SetSemiActiveTarget, RPC_SetHeatSeekTarget, RPC_UpdatePilotHeadRotation,
                   RPC_SendGunTurretRotation, RPC_PlayerReleasePassengers, RPC_InitialStateSync,
                   RPC_Damage, RPC_PartialDamage, RPC_EngineDamage, RPC_SetLastDamageByPlayer,
                   RPC_RWR_Vector_LOCK, RPC_RWR_Vector_LAUNCH, RPC_RWR_Vector_SEARCH));

void PlayerMessageManagerNET::replay(Name message, const Value& argument) {
  const Ref<Object> copy = playerManager->player;
  if (copy && Realtime::sender() == get<NetworkView>()->owner()) copy->broadcast(message, argument);
}

void PlayerMessageManagerNET::refit(Name message, const Value& argument) {
  // The order matters: the new parts are there to be told only after the first message. For
  // RPC_Reload the copy gets ReLoad, then SetObserverMode.
  replay(message, argument);
  replay("SetObserverMode");
}

void PlayerMessageManagerNET::replayTarget(Name message, const std::string& targetName) {
  // FindTarget gives null for a name without a number, an unknown view or a proxy whose vehicle
  // has not loaded; nothing is sent then.
  if (const auto target = PlayerManagerNET::FindTarget(targetName)) replay(message, target);
}

void PlayerMessageManagerNET::deal(Name message, const Value& argument) {
  const Ref<Object> vehicle = playerManager->player;
  if (vehicle && !playerManager->isRemote) vehicle->broadcast(message, argument);
}

void PlayerMessageManagerNET::RPC_UpdatePartialHealthPercent(const std::string& part,
                                                             float health) {
  // A broadcast here carries one argument, so the part is named first and the health follows.
  replay("PartialDamage_SetName", part);
  replay("REMOTE_UpdatePartialHealthPercent", health);
}

void PlayerMessageManagerNET::RPC_PlayerReleasePassengers() {
  // replay lets only the owner's calls through, so the player handed on is the owner.
  replay("RequestReleasePassengers", Realtime::sender());
}

void PlayerMessageManagerNET::RPC_PartialDamage(const std::string& part, Vec2 hit) {
  deal("PartialDamage_SetName", part);
  deal("REMOTE_PartialDamage", hit);
}

}  // namespace skyrend
