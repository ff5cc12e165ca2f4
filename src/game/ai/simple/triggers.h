#pragma once

#include "engine/core.h"
#include "engine/physics/listeners.h"
#include "game/core/layers.h"

namespace skyrend {

/// A trigger on a simple aircraft's route: sends whoever passes on to the next.
class AI_Waypoint final : public Component, public TriggerListener {
 public:
  Name userTag = "AI";
  int userLayer = layers::kAlliedUnits;
  Ref<Object> nextWP;
  Ref<Object> notifyThisGO;          ///< optional: hears "AI_WaypointReached"
  Ref<Object> UseForThisObjectOnly;  ///< if set, it counts instead of the tag and the layer

 private:
  void onStart() override { reserved_ = static_cast<bool>(UseForThisObjectOnly); }
  void onTriggerEnter(Collider& other) override;

  bool reserved_ = false;  ///< it stays so when its user is gone
};

/// Its children are active while the player is inside its trigger.
class AI_Group_Manager final : public Component, public TriggerListener {
 public:
  Name playerTag = "Player";

 private:
  void onStart() override { showChildren(false); }
  void onTriggerEnter(Collider& other) override;
  void onTriggerLeave(Collider& other) override;

  void showChildren(bool shown);
};

}  // namespace skyrend
