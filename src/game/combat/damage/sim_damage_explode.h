#pragma once

#include "engine/core.h"

namespace skyrend {

class FixedJoint;

/// Detects a crash by the force on a probe of 1 kg, and blows the vehicle up.
class SimDamageExplode final : public Component {
 public:
  bool isAI = false;
  bool isExploded = false;
  bool act = false;  ///< armed

  void ExecuteExplode();
  void SetAIAircraft() { isAI = true; }

 private:
  void onCreate() override;
  void onFrame() override;

  void LateStart();

  void endPlayersFlight();

  Ref<Object> probe_;
  Ref<FixedJoint> joint_;
};

}  // namespace skyrend
