/*
 * Sends the vehicle's messages to the other players by two routes. tellValues uses the proxy's
 * photonView2 with packed values, and stream uses the NetworkView found on the proxy with a bare
 * pair of angles. Both drop the call when the game is offline or parentNETManager is not set. The
 * handlers defined here are those that first have to test, convert or choose something.
 */
#include "game/net/proxy/state_sync_net.h"

#include "game/core/surroundings.h"
#include "game/net/proxy/player_manager_net.h"
#include "services/realtime/realtime.h"

namespace skyrend {

COMPONENT(StateSyncNET,
          MESSAGES(SelectWeapon, JettisonWeapon, SetGunConvergence, RemoteFireWeapon,
                   RemoteStopWeapon, RemoteStopWeaponCannon, ClearHeatSeekTarget,
                   ClearSemiActiveTarget, ReloadNetwork, SetLoadoutConfig, LandingGearUp,
                   LandingGearDown, AfterburnON, AfterburnOFF, CanopyOpen, CanopyClose,
                   SendAirbrakeDeploy, SendAirbrakeRetract, HookUp, HookDown, ApplyFlapsSetting_NET,
                   SetSkinIndex, PlayerCollectPassenger, Destroyed, StruckWater, Explode_REMOTE,
                   ExecutePropDamage_REMOTE, PilotEjectNow, RepairNetwork, PlaneDamageSyncNET,
                   _BreakAway, EngineFireSmokeEffects, RepairEngine, ExecuteFireEffect,
                   ApplyDamageTexture1, ApplyDamageTexture2, ApplyDamageTexture3,
                   ApplyDamageTexture4, SetSemiActiveTarget, SetHeatSeekTarget,
                   UpdatePilotHeadRotation, SendGunTurretRotation, PlayerReleasePassengers,
                   ControlSurfaceDestroy, MaxPowerON),
          UNSENT(RemoteFireWeaponCannon, UpdatePartialHealthPercent));

void StateSyncNET::tellValues(Name call, Arguments args) {
  if (Realtime::offline() || !parentNETManager) return;
  parentNETManager->photonView2->callValues(call, CallTarget::Others, args);
}

void StateSyncNET::stream(Name call, Vec2 degrees) {
  if (Realtime::offline() || !parentNETManager) return;
  parentNETManager->get<NetworkView>()->call(call, CallTarget::Others, degrees);
}

// This is a broadcast on the proxy, not a call to the other players. It is left out once the
// connection is gone or if no proxy was set.
void StateSyncNET::onDestroy() {
  if (Realtime::connected() && parentNETManager) parentNETManager->broadcast("PlayerDestroyed");
}

// An object reference means nothing on another device, so the target's name travels instead. Null
// sends nothing; letting go of a target has its own message, ClearSemiActiveTarget.
void StateSyncNET::SetSemiActiveTarget(Ref<Object> target) {
  if (target) tell("RPC_SetSemiActiveTarget", target->name());
}

void StateSyncNET::SetHeatSeekTarget(Ref<Object> target) {
  if (target) tell("RPC_SetHeatSeekTarget", target->name());
}

void StateSyncNET::UpdatePartialHealthPercent(const std::string& part, float health) {
  tell("RPC_UpdatePartialHealthPercent", part, health);
}

void StateSyncNET::ControlSurfaceDestroy(const std::string& part, bool withSmoke) {
  // The smoke flag is carried by the choice of call, so the part's name is the sole argument.
  tell(withSmoke ? Name("RPC_ControlSurfaceDestroy") : Name("RPC_ControlSurfaceDestroyNoSmoke"),
       part);
}

void StateSyncNET::MaxPowerON() { tellEnvironment("MaxPower"); }

}  // namespace skyrend
