#pragma once

#include "engine/core.h"
#include "engine/physics/listeners.h"

namespace skyrend {

class LineRenderer;
class SpringJoint;

/// On a load: hangs it on a rope from the hook that touches it, until it reaches the drop-off zone.
class HoistAttacher final : public Component, public TriggerListener {
 public:
  enum class HoistStatus { Released, Attached, Waiting };

  Ref<Object> goCargo;
  Ref<LineRenderer> lineRenderer;
  Name Hoist_tag = "Hoist";
  std::string Dropoff_name = "DropOffZone";
  int releaseDelay = 3;   ///< s
  float slingLength = 5;  ///< m
  Vec3 slingAnchor;       ///< on the cargo
  float spring = 1e7f;    ///< N/m
  bool isMaster = true;   ///< only such a copy reports and releases
  HoistStatus hoistStatus = HoistStatus::Released;

 private:
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;
  void attach(Object& hook);
  Routine ReleaseHoist();

  Ref<Object> tHoist;
  Ref<SpringJoint> joint;
};

/// A trigger volume that draws a hook inside it towards a target.
class HoistAttractor final : public Component, public TriggerListener {
 public:
  Ref<Object> tTarget;
  float force = 1000;  ///< N

 private:
  void onFrame() override;
  void onTriggerStay(Collider& other) override;
  void onTriggerLeave(Collider& /*other*/) override { tHook = nullptr; }

  Ref<Object> tHook;
};

}  // namespace skyrend
