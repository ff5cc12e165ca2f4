#pragma once

#include "engine/core.h"

namespace skyrend {

class SimDamagablePart;

/// The health of one part of a vehicle, on which the components after it on the object act. Devices
/// tell parts apart by their objects' names.
class PartialDamageController final : public Component {
 public:
  bool isRemote = false;           ///< on an observer copy, whose hits go to the owner
  float myHealthPercentage = 100;  ///< may fall below 0
  Ref<SimDamagablePart> simDamage;
  std::vector<Ref<Object>> damagableObjects;  ///< are sent "UpdateHealth"

  /// The object of its unit; none on an observer copy.
  Ref<Object> unit() const;

  void Damage(Vec2 hit);
  /// Names the part that the next REMOTE_ message is meant for.
  void PartialDamage_SetName(const std::string& name) { addressed_ = name == object().name(); }
  void REMOTE_PartialDamage(Vec2 hit);
  void REMOTE_PartialHealth(float percent);
  /// Either relay is sent "PartialDamage" with the part's name and the hit.
  void SetStateSyncRemoteRef(Ref<Object> relay) { ownerRelay_ = relay; }
  void SetSyncDamageRef(Ref<Object> relay) { aiRelay_ = relay; }
  void RePair();

 private:
  void tellHealth() const;

  Ref<Object> ownerRelay_;
  Ref<Object> aiRelay_;
  bool addressed_ = false;
  bool replaying_ = false;  ///< a hit from another device is not passed on again
};

/// The seconds that a computer crew takes to give up its vehicle.
inline float crewHesitation() { return randomRange(5, 10); }

}  // namespace skyrend
