#pragma once

#include "engine/core.h"

namespace skyrend {

class AudioSource;
class SimDamagablePart;

/// Turns an aircraft that is hit too hard into a burning wreck that sheds a wing or its tail.
class SimPlaneDamage final : public Component {
 public:
  std::vector<Template> smokeFlames;
  std::vector<Ref<Object>> leftWings, rightWings, Elevators;  ///< the lifting surfaces
  std::vector<Ref<Object>> Engines;
  std::vector<Ref<Object>> leftWingRenders, rightWingRenders, rearFuseRenders;  ///< what flies off
  Ref<SimDamagablePart> simDamagable;
  Ref<AudioSource> alarm;
  float minimumHealth = 30;  ///< %, at which it is downed
  bool isExploded = false;   ///< downed

  Routine Damage();
  /// "LeftWing", "RightWing" or "RearFuse" breaks off; "ShowSmoke" sets it alight.
  void PlaneDamageSync(const std::string& part);
  /// Shrinks the wing or tail that carries that control surface.
  void PlanePartDamage(const std::string& surface);
  void RandomPlaneDamage();

 private:
  void BurnUpdate();
  void DelayAction();

  void goDown();
  void breakOff(const std::vector<Ref<Object>>& surfaces, const std::vector<Ref<Object>>& pieces);
};

}  // namespace skyrend
