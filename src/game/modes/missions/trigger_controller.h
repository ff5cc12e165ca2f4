#pragma once

#include "engine/core.h"
#include "engine/physics/listeners.h"

namespace skyrend {

/// Fires once: when an aircraft enters its volume, or when few enough of a group are left.
class TriggerController final : public Component, public TriggerListener {
 public:
  enum class TriggerConditions { Proximity, ObjectCount };
  enum class MissionResult { Success, Failed, None };

  TriggerConditions triggerCondition = TriggerConditions::Proximity;
  MissionResult missionResult = MissionResult::None;  ///< a success counts only for a living player
  Ref<Object> enableTarget;  ///< both are hidden at first; either may be given by name instead
  std::string enableTargetName;
  Ref<Object> disableTarget;
  std::string disableTargetName;
  std::vector<Ref<Object>> objectGroup;
  int objectCountMinimum = 0;
  int objectCount = 0;
  std::vector<std::string> displayTexts;

 private:
  void onCreate() override;
  void onStart() override;
  void onTriggerEnter(Collider& other) override;
  void CheckObjectCount();
  void fire();
};

}  // namespace skyrend
