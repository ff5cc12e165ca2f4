#pragma once

#include "engine/core.h"

namespace skyrend {

class Collider;

/// Keeps another player's copy from colliding until it has left the spot where it appeared.
class DisableColliderInRepairArea final : public Component {
 public:
  Vec3 orgPos;  ///< from "SeaLevel", which moves with the origin

  void SetObserverMode();
  void ActivateColliders();

 private:
  void CheckPosition();

  Ref<Collider> collider_;
};

}  // namespace skyrend
