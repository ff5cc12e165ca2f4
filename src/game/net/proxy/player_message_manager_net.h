/*
 * Translates network calls about a player's vehicle into the messages broadcast on it, mostly in
 * one-line handlers. Calls are matched by name, so a handler also has to stand in the component's
 * MESSAGES list in the .cpp. What a handler chooses is the direction: replay, refit and
 * replayTarget pass on what the owner did, deal brings the owner's vehicle what others report. No
 * vehicle is stored here; it is looked up through playerManager at each call, so a reloaded copy
 * is found too.
 */
#pragma once

#include "services/realtime/network_view.h"

namespace skyrend {

class PlayerManagerNET;

/// On a player's proxy: receives the calls about that player's vehicle. The owner's events are
/// replayed on the copy; what happened to a copy elsewhere is dealt to the owner's real vehicle.
class PlayerMessageManagerNET final : public Component {
 public:
  // Read without a null test in replay and deal, so it has to be set before the first call
  // arrives.
  Ref<PlayerManagerNET> playerManager;

 private:
  // Weapons.
  void RPC_SelectWeapon(int index) { replay("SetWeapon", index); }
  // The message is JettisonNow, not the call's name without its prefix. Several handlers below
  // differ in this way, so a message cannot be derived from the name of its call.
  void RPC_JettisonWeapon() { replay("JettisonNow"); }
  void RPC_SetGunConvergence(float metres) { replay("_SetGunConvergence", metres); }
  void RPC_FireWeapon(int index) { replay("FireWeapon", index); }
  void RPC_StopWeapon(int index) { replay("StopWeapon", index); }
  void RPC_FireWeaponCannon() { replay("FireWeaponCannon"); }
  void RPC_StopWeaponCannon() { replay("StopWeaponCannon"); }
  void RPC_ClearHeatSeekTarget() { replay("ClearHeatSeekTarget"); }
  void RPC_ClearSemiActiveTarget() { replay("ClearSemiActiveTarget"); }
  // Goes through refit, so SetObserverMode follows on the copy; plain replay would leave new parts
  // without it.
  void RPC_Reload() { refit("ReLoad"); }
  void RPC_SetLoadoutConfig(int id) { refit("UpdateLoadOutConfig", id); }

  // The aircraft's systems and load.
  void RPC_LandingGearUp() { replay("LandingGearUp"); }
  void RPC_LandingGearDown() { replay("LandingGearDown"); }
  void RPC_AfterburnON() { replay("AfterburnON"); }
  void RPC_AfterburnOFF() { replay("AfterburnOFF"); }
  void RPC_CanopyOpen() { replay("OpenCanopy"); }
  void RPC_CanopyClose() { replay("CloseCanopy"); }
  void RPC_SendAirbrakeDeploy() { replay("deployAirbrake"); }
  void RPC_SendAirbrakeRetract() { replay("retractAirbrake"); }
  void RPC_HookUp(float speed) { replay("RemoteHookUp", speed); }
  void RPC_HookDown(float speed) { replay("RemoteHookDown", speed); }
  void RPC_ApplyFlapsSetting(float flaps) { replay("REMOTE_ApplyFlapsSetting", flaps); }
  void RPC_SetSkinIndex(int index) { refit("UpdateSkinIndex", index); }
  void RPC_PlayerCollectPassenger(const std::string& name) {
    replay("RequestCollectPassenger", name);
  }

  // Damage.
  void RPC_Destroyed() { replay("Destroyed"); }
  void RPC_StruckWater() { replay("StruckWater"); }
  // The _REMOTE ending is dropped for the message, while RPC_BreakAway and others below put
  // REMOTE_ in front of theirs.
  void RPC_Explode_REMOTE() { replay("Explode"); }
  void RPC_ExecutePropDamage_REMOTE() { replay("ExecutePropDamage"); }
  void RPC_PilotEjectNow() { replay("EjectNow"); }
  void RPC_Repair() { replay("RePair"); }
  void RPC_PlaneDamageSync(const std::string& part) { replay("PlaneDamageSync", part); }
  void RPC_BreakAway(const std::string& part) { replay("REMOTE_BreakAway", part); }
  void RPC_EngineFireSmokeEffects(const std::string& part) {
    replay("REMOTE_EngineFireSmokeEffects", part);
  }
  void RPC_RepairEngine(const std::string& part) { replay("REMOTE_RepairEngine", part); }
  void RPC_ExecuteFireEffect(const std::string& part) { replay("REMOTE_ExecuteFireEffect", part); }
  void RPC_ApplyDamageTexture1(const std::string& part) {
    replay("REMOTE_ApplyDamageTexture1", part);
  }
  void RPC_ApplyDamageTexture2(const std::string& part) {
    replay("REMOTE_ApplyDamageTexture2", part);
  }
  void RPC_ApplyDamageTexture3(const std::string& part) {
    replay("REMOTE_ApplyDamageTexture3", part);
  }
  void RPC_ApplyDamageTexture4(const std::string& part) {
    replay("REMOTE_ApplyDamageTexture4", part);
  }
  void RPC_ControlSurfaceDestroy(const std::string& part) {
    replay("REMOTE_ControlSurfaceDestroy", part);
  }
  void RPC_ControlSurfaceDestroyNoSmoke(const std::string& part) {
    replay("REMOTE_ControlSurfaceDestroyNoSmoke", part);
  }
  // Needs two messages, the part's name and then its health, so it is written out in the .cpp.
  void RPC_UpdatePartialHealthPercent(const std::string& part, float health);

  // Aiming and passengers.
  void RPC_SetSemiActiveTarget(const std::string& name) {
    // The name is one such as Fighter~12, from which each device finds its own instance of that
    // vehicle.
    replayTarget("SetSemiActiveTarget", name);
  }
  void RPC_SetHeatSeekTarget(const std::string& name) { replayTarget("SetHeatSeekTarget", name); }
  void RPC_UpdatePilotHeadRotation(Vec2 degrees) { replay("UpdatePilotHeadRotation", degrees); }
  void RPC_SendGunTurretRotation(Vec2 degrees) { replay("ReceiveGunTurretRotation", degrees); }
  void RPC_PlayerReleasePassengers();

  // From anyone's copy, to the owner.
  void RPC_InitialStateSync() { deal("InitialStateSync"); }
  void RPC_Damage(Vec2 hit) { deal("Damage", hit); }
  // Names the part and then gives the hit, as RPC_UpdatePartialHealthPercent does with health, but
  // through deal: the owner's vehicle takes the hit and the copies do not.
  void RPC_PartialDamage(const std::string& part, Vec2 hit);
  void RPC_EngineDamage(const std::string& engine) { deal("REMOTE_EngineDamage", engine); }
  void RPC_SetLastDamageByPlayer(Ref<Player> player) { deal("SetLastDamageByPlayer", player); }
  void RPC_RWR_Vector_LOCK(Vec3 emitter) { deal("RWR_Vector_LOCK", emitter); }
  void RPC_RWR_Vector_LAUNCH(Vec3 emitter) { deal("RWR_Vector_LAUNCH", emitter); }
  void RPC_RWR_Vector_SEARCH(Vec3 emitter) { deal("RWR_Vector_SEARCH", emitter); }

  /// Broadcasts onto the copy, if the call came from the owner.
  void replay(Name message, const Value& argument = {});
  /// The same for what brings new parts, which must then learn that they are on a copy.
  void refit(Name message, const Value& argument = {});
  // Resolves the name on this device before replay, so the message carries a vehicle and not a
  // name.
  void replayTarget(Name message, const std::string& targetName);
  /// Broadcasts onto the real vehicle, if it is here.
  void deal(Name message, const Value& argument = {});
};

}  // namespace skyrend
