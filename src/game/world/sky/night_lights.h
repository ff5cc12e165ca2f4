#pragma once

#include "engine/core.h"

namespace skyrend {

class SunMoonController;

/// Shows an airfield's lights from an hour before night until an hour into the day.
class RunwayLightController final : public Component {
 public:
  std::vector<Ref<Object>> lights;

 private:
  void onStart() override;
  void SlowUpdate();
};

/// A searchlight. By night it sweeps the sky, or follows a high target that its guns name.
class SpotLightController final : public Component {
 public:
  Ref<Object> tRotate;  ///< the yaw joint
  Ref<Object> tPitch;
  Ref<Object> spotLight;  ///< shines along its +z
  Ref<Object> target;

  void SetTargetList(const std::vector<Ref<Object>>& targets);
  void ClearAllTargets() { target = nullptr; }

 private:
  void onCreate() override { spotLight->setActive(false); }
  void onStart() override;
  void onFrame() override;
  void SetTargetDelay() { target = pendingTarget; }

  Quat sweep() const;
  void turnTowards(Quat rotation, float rotateSpeed);

  Ref<SunMoonController> clock;
  Ref<Object> pendingTarget;
  Vec3 sweepPhases;           ///< s
  float operatingOffset = 0;  ///< h, so that they do not all come on together
};

}  // namespace skyrend
