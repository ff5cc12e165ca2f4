#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/physics/physics.h"
#include "support/test.h"

namespace skyrend {

/// Counts what the physics world tells its object, under texts such as "enter Wing".
class Witness final : public Component,
                      public CollisionListener,
                      public TriggerListener,
                      public JointListener {
 public:
  std::map<std::string, int> heard;
  std::vector<std::string> entered;  ///< in order
  std::string ownPart;               ///< of the last collision to begin
  Vec3 impactVelocity;
  ContactPoint impact;
  std::function<void(Collider&)> whenEntering;
  std::function<void()> everyStep;
  std::function<void()> everyFrame;

  void onCollisionEnter(const Collision& collision) override;
  void onCollisionStay(const Collision& collision) override { hear("rest", collision.other); }
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override { hear("stay", other); }
  void onTriggerLeave(Collider& other) override { hear("leave", other); }
  void onJointBreak(Joint& /*joint*/) override { ++heard["break"]; }

 private:
  void onStep() override;
  void onFrame() override;
  void hear(const std::string& event, const Collider& other);
};

/// Level and endless, at height 0.
Object& spawnGround();
/// 2 km square about the origin, in cells of 20 m.
Object& spawnLand(const std::function<float(float x, float z)>& height);

}  // namespace skyrend
