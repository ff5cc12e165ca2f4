#pragma once

// Components that only hold something for others to find.

#include "engine/scene/component.h"

namespace skyrend {

class Body;

/// Marks a side's primary target for the dynamic missions.
class ObjectInfo final : public Component {
 public:
  enum class ObjectiveType { NotPrimary, PrimarySide1, PrimarySide2 };

  ObjectiveType myObjectiveType = ObjectiveType::NotPrimary;

  /// A code that is no ObjectiveType is ignored.
  void PrimaryTargetSideCode(int code);
};

/// On a deck's collider: names the body whose motion an aircraft set down there takes on.
class RigidCrossRef final : public Component {
 public:
  Ref<Body> targetRigid;
};

/// Marks a missile's smoke, which thins out by itself when the motor stops.
class ParticleAutoFade final : public Component {
 private:
  void FadeSmokeParticle() {}
};

/// The settings for the control surfaces of another player's aircraft.
class ObsvAnimationController final : public Component {
 public:
  Ref<Component> animationMixer;
  float ail_Sense = 1;
  float ele_Sense = 1;
  float rud_Sense = 1;
};

}  // namespace skyrend
