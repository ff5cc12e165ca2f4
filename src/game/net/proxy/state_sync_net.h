/*
 * Maps messages raised on the local vehicle to named remote calls. Most handlers are one line that
 * picks a call name and hands the arguments to tell, which packs them for tellValues. Head and
 * turret angles go through stream instead. The checks for offline play and a missing proxy sit in
 * those two senders, so the one-line handlers need none.
 */
#pragma once

#include "services/realtime/network_view.h"

namespace skyrend {

class PlayerManagerNET;

/// On the root of the player's own vehicle: turns the messages that rise from its parts into calls
/// to the other players, where PlayerMessageManagerNET replays them on the copy.
class StateSyncNET final : public Component {
 public:
  Ref<PlayerManagerNET> parentNETManager;  ///< it is silent until its proxy sets this

 private:
  void onDestroy() override;

  // Weapons.
  void SelectWeapon(int index) { tell("RPC_SelectWeapon", index); }
  void JettisonWeapon() { tell("RPC_JettisonWeapon"); }
  void SetGunConvergence(float metres) { tell("RPC_SetGunConvergence", metres); }
  // The call name differs from the message name here: "Remote" is dropped. The call names are
  // plain text, so the compiler does not notice if one stops matching its receiver.
  void RemoteFireWeapon(int index) { tell("RPC_FireWeapon", index); }
  void RemoteStopWeapon(int index) { tell("RPC_StopWeapon", index); }
  void RemoteFireWeaponCannon() { tell("RPC_FireWeaponCannon"); }
  void RemoteStopWeaponCannon() { tell("RPC_StopWeaponCannon"); }
  void ClearHeatSeekTarget() { tell("RPC_ClearHeatSeekTarget"); }
  void ClearSemiActiveTarget() { tell("RPC_ClearSemiActiveTarget"); }
  // As with RepairNetwork below, the "Network" ending is dropped from the call's name.
  void ReloadNetwork() { tell("RPC_Reload"); }
  void SetLoadoutConfig(int id) { tell("RPC_SetLoadoutConfig", id); }

  // The aircraft's systems and load.
  void LandingGearUp() { tell("RPC_LandingGearUp"); }
  void LandingGearDown() { tell("RPC_LandingGearDown"); }
  void AfterburnON() { tell("RPC_AfterburnON"); }
  void AfterburnOFF() { tell("RPC_AfterburnOFF"); }
  void CanopyOpen() { tell("RPC_CanopyOpen"); }
  void CanopyClose() { tell("RPC_CanopyClose"); }
  void SendAirbrakeDeploy() { tell("RPC_SendAirbrakeDeploy"); }
  void SendAirbrakeRetract() { tell("RPC_SendAirbrakeRetract"); }
  // The speed goes along because the hook's animation on the copy is played at a given speed; see
  // RemoteHookUp in StateObserverController.
  void HookUp(float speed) { tell("RPC_HookUp", speed); }
  void HookDown(float speed) { tell("RPC_HookDown", speed); }
  void ApplyFlapsSetting_NET(float flaps) { tell("RPC_ApplyFlapsSetting", flaps); }
  void SetSkinIndex(int index) { tell("RPC_SetSkinIndex", index); }
  void PlayerCollectPassenger(const std::string& name) { tell("RPC_PlayerCollectPassenger", name); }

  // Damage.
  void Destroyed() { tell("RPC_Destroyed"); }
  void StruckWater() { tell("RPC_StruckWater"); }
  void Explode_REMOTE() { tell("RPC_Explode_REMOTE"); }
  void ExecutePropDamage_REMOTE() { tell("RPC_ExecutePropDamage_REMOTE"); }
  void PilotEjectNow() { tell("RPC_PilotEjectNow"); }
  void RepairNetwork() { tell("RPC_Repair"); }
  // Parts are identified by name in this group, since a pointer or reference would have no meaning
  // on another device.
  void PlaneDamageSyncNET(const std::string& part) { tell("RPC_PlaneDamageSync", part); }
  void _BreakAway(const std::string& part) { tell("RPC_BreakAway", part); }
  void EngineFireSmokeEffects(const std::string& part) { tell("RPC_EngineFireSmokeEffects", part); }
  void RepairEngine(const std::string& part) { tell("RPC_RepairEngine", part); }
  void ExecuteFireEffect(const std::string& part) { tell("RPC_ExecuteFireEffect", part); }
  // The number is part of the call's name and not an argument. A fifth texture would need its own
  // handler, its own call name and an entry in the MESSAGES list.
  void ApplyDamageTexture1(const std::string& part) { tell("RPC_ApplyDamageTexture1", part); }
  void ApplyDamageTexture2(const std::string& part) { tell("RPC_ApplyDamageTexture2", part); }
  void ApplyDamageTexture3(const std::string& part) { tell("RPC_ApplyDamageTexture3", part); }
  void ApplyDamageTexture4(const std::string& part) { tell("RPC_ApplyDamageTexture4", part); }

  // Those that do not simply pass their arguments on.
  void SetSemiActiveTarget(Ref<Object> target);
  void SetHeatSeekTarget(Ref<Object> target);
  // Uses the proxy's own NetworkView rather than photonView2, as does the turret below.
  void UpdatePilotHeadRotation(Vec2 degrees) { stream("RPC_UpdatePilotHeadRotation", degrees); }
  void SendGunTurretRotation(Vec2 degrees) { stream("RPC_SendGunTurretRotation", degrees); }
  void PlayerReleasePassengers() { tell("RPC_PlayerReleasePassengers"); }
  void UpdatePartialHealthPercent(const std::string& part, float health);
  void ControlSurfaceDestroy(const std::string& part, bool withSmoke);
  void MaxPowerON();

  // Accepts whatever packArguments can pack. The arguments are passed on as lvalues, so nothing is
  // moved out of the caller's objects. Keeping the checks and the sending in tellValues spares
  // this header the include of realtime.h.
  template <class... Args>
  void tell(Name call, Args&&... args) {
    tellValues(call, packArguments(args...));
  }
  // A call made while offline or before the proxy is set is dropped, not queued, so it is not made
  // up for later.
  void tellValues(Name call, Arguments args);
  void stream(Name call, Vec2 degrees);
};

}  // namespace skyrend
