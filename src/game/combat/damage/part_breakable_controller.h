#pragma once

#include "engine/core.h"
#include "engine/physics/listeners.h"

namespace skyrend {

class Body;

/// Tears a part off its vehicle when it is worn down, struck hard or blown up.
class PartBreakableController final : public Component, public CollisionListener {
 public:
  static inline float maxBreakDamage = 30;  ///< %; below it a hit breaks the part

  bool willReportCrashWhenBreak = false;  ///< the vehicle is lost without it
  bool isBroken = false;
  bool isBreakWhenOnlyExplode = false;
  bool isAI = false;
  std::vector<Ref<Object>> objectsToCarry;  ///< fall with it
  std::vector<Ref<Object>> objectsToHide;
  std::vector<Ref<Object>> objectsToShow;
  std::vector<Ref<PartBreakableController>> childParts;  ///< break with it

  void Damage();
  void BreakAway(bool byExplosion);
  void Explode() { BreakAway(true); }
  void REMOTE_BreakAway(const std::string& part);
  void SetAIAircraft() { isAI = true; }
  void SetRigidbodyRef(Ref<Body> body) { mainRigid_ = body; }

 private:
  void onCollisionEnter(const Collision& collision) override;

  void LateEject();
  void SlowBreakFree() { object().setParent(nullptr); }

  Ref<Object> unit() const;
  void reportBreak(Object& vehicle);
  void fallAway();

  Ref<Body> mainRigid_;
  bool replayed_ = false;  ///< the break came from another device
};

}  // namespace skyrend
