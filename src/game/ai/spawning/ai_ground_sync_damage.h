#pragma once

#include "engine/core.h"

namespace skyrend {

class SimDamagablePart;

/// On a networked ground unit: keeps its health, and that of its damageable children, equal on all
/// devices, and takes it to its placeholder. It needs a NetworkView beside it.
class AIGroundSyncDamage final : public Component {
 public:
  Ref<SimDamagablePart> simDamage;  ///< optional
  std::vector<Ref<SimDamagablePart>> simDamageChildren;
  Ref<Object> simDamageChildren_parent;  ///< if set, its direct children make up that list
  std::string id;                        ///< of its placeholder

 private:
  void onCreate() override;
  void onStart() override;

  void SyncHealth(Ref<Object> damaged);
  void RPC_Request_health();
  void RPC_Request_health_child(int index);
  void RPC_Update_health(float health);
  void RPC_Update_health_child(int index, float health);

  void askMasterForHealth();
  void takePlace();
  bool hasChild(int index) const { return index >= 0 && index < std::ssize(simDamageChildren); }
};

/// Marks without behaviour that templates may hold.
class AIGroundSyncNET final : public Component {};
class AIGroundSyncSpeedPosition final : public Component {};

}  // namespace skyrend
