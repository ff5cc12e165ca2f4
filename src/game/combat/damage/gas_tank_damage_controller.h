#pragma once

#include "engine/core.h"

namespace skyrend {

class Body;
class PartBreakableController;

/// A fuel tank: it catches fire, burns its part's health down, and blows up.
class GasTankDamageController final : public Component {
 public:
  static inline float maxFireDamage = 50;     ///< %; below it a tank burns
  static inline float maxExplodeDamage = 10;  ///< %; below it a tank explodes

  bool reportCrashWhenOnFire = true;
  bool isEasyToCatchFire = false;  ///< burns from 75 %
  std::vector<Template> fires;
  std::vector<Ref<PartBreakableController>> partBreaks;  ///< none: the whole vehicle blows up
  std::vector<Ref<GasTankDamageController>> otherGasTanks;
  bool fireEffect = false;  ///< burning
  bool isExplode = false;
  bool isAI = false;

  void Damage();
  void REMOTE_ExecuteFireEffect(const std::string& tank);
  void Explode() { isExplode = true; }
  void RePair();
  void SetAIAircraft() { isAI = true; }
  void SetRigidbodyRef(Ref<Body> body) { mainRigid_ = body; }

 private:
  void Timer();
  void LateEject();

  void catchFire(Object& unit);
  void blowUp(Object& unit);
  void showFire();

  Ref<Body> mainRigid_;
  std::vector<Ref<Object>> flames_;
};

}  // namespace skyrend
