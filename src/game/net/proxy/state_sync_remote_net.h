#pragma once

#include "game/core/kinds.h"
#include "services/realtime/network_view.h"

namespace skyrend {

class PlayerManagerNET;

/// On the root of another player's vehicle: sends what happens to this copy to its owner, on whose
/// device alone it counts.
class StateSyncRemoteNET final : public Component {
 public:
  Ref<PlayerManagerNET> parentNETManager;  ///< it is silent until its proxy sets this
  bool usePartialDamage = false;           ///< only hits on parts are passed on
  UnitType unitType = UnitType::AIR;       ///< hits that its armour stops are not

 private:
  void onStart() override;

  void SlowStart() { tellOwner("RPC_InitialStateSync", {}); }
  void SetDamageUnitType_REMOTE(UnitType type) { unitType = type; }
  void Damage(Vec2 hit);
  void PartialDamage(const std::string& part, Vec2 hit) {
    tellOwner("RPC_PartialDamage", {part, hit});
  }
  void EngineDamage(const std::string& engine) { tellOwner("RPC_EngineDamage", {engine}); }
  void SetLastDamageByPlayer(Ref<Player> by) { tellOwner("RPC_SetLastDamageByPlayer", {by}); }
  void RWR_Vector_LOCK(Vec3 emitter) { tellOwner("RPC_RWR_Vector_LOCK", {emitter}); }
  void RWR_Vector_LAUNCH(Vec3 emitter) { tellOwner("RPC_RWR_Vector_LAUNCH", {emitter}); }
  void RWR_Vector_SEARCH(Vec3 emitter) { tellOwner("RPC_RWR_Vector_SEARCH", {emitter}); }

  void tellOwner(Name call, const Values& args);
};

}  // namespace skyrend
