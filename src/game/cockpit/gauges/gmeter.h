#pragma once

#include "engine/core.h"

namespace skyrend {

class Body;

/// Measures the load on the pilot for its needle, the blackout and the shaking of the view.
class Gmeter final : public Component {
 public:
  Ref<Object> tweight;  ///< the probe, whose local height is minus the load in g
  Ref<Object> tNeedle;  ///< optional
  std::string pivot = "Z";
  bool isReverse = false;
  float maxAngle = 228.855f;  ///< degrees, at `maxG`
  float maxG = 5, minG = -2;
  bool act = true;
  float GLoad = 0;  ///< as measured
  float g = 0;      ///< smoothed and limited
  float angle = 0;  ///< degrees

  void PilotEjected() { act = false; }
  void Explode() { act = false; }

 private:
  void onCreate() override;
  void onFrame() override;
  void EnableWeight();
};

/// The G-meter's weight: it hangs as far below its parent as the load in g on the aircraft's body.
class GmeterProbe final : public Component {
 private:
  void onEnable() override;
  void onStep() override;

  Ref<Body> body_;
  std::optional<Vec3> lastVelocity_;
};

}  // namespace skyrend
