#pragma once

#include "engine/core.h"

namespace skyrend {

class AIGunner;
class Body;

/// Turns a missile site's rails towards its gunner's target.
class SimSAMpod_controller final : public Component {
 public:
  Ref<Body> myRigid;
  Ref<AIGunner> aiGunner;
  Ref<Object> myTarget;
  Ref<Object> tYaw, tPitch;
  std::vector<Ref<Object>> tYaws, tPitchs;  ///< further joints that copy them
  float maxPitch = 350, minPitch = 290;     ///< degrees, positive downwards: 10 to 70 above level
  float maxYaw = 180, minYaw = -180;
  float turnSpeed = 0.5f;  ///< of the remaining angle, a second
  bool calcLeadTime = false;

 private:
  void onFrame() override;
  Vec3 aimPoint() const;
};

}  // namespace skyrend
