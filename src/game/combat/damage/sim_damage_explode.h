#pragma once

#include "engine/core.h"

namespace skyrend {

class Body;

/// Detects a crash by the force that a probe of 1 kg, held fast in the vehicle, would feel in a
/// step, and blows the vehicle up.
class SimDamageExplode final : public Component {
 public:
  bool isAI = false;
  bool isExploded = false;
  bool act = false;  ///< armed

  void ExecuteExplode();
  void SetAIAircraft() { isAI = true; }

 private:
  void onCreate() override;
  void onStep() override;

  void LateStart();

  void endPlayersFlight();

  Ref<Body> vehicle_;
};

}  // namespace skyrend
