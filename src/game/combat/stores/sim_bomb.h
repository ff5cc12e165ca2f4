#pragma once

#include "game/combat/munition.h"

namespace skyrend {

/// A bomb, or the warhead of another store. It is inert until it is released.
class SimBomb final : public Munition {
 public:
  SimBomb();

  float damageRadius =
      100;  ///< m, half the blast's reach; the damage falls by the distance squared
  Template Explosion_template;
  Template Water_Explosion_template;
  Template bombCrater;
  std::vector<Ref<Collider>> collidersToIgnore;
  bool isTumble = false;  ///< instead of turning into the airflow
  bool isArmed = false;
  bool isRemote = false;
  bool isAI = false;
  bool ExplodeOnContact = false;  ///< otherwise a second later
  bool isIgnoreWater = false;

  void Fire();
  void JettisonDrop() { Fire(); }
  void SetInternalBombMount();
  void SetRemoteMode() { isRemote = true; }
  void SetObserverMode() { mySide = kObserverSide; }
  void SetAIAircraft() { isAI = true; }
  void SetStartSpeedV3(float x, float y, float z);

 private:
  void onCreate() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;

  void BreakFree() { object().setParent(nullptr); }
  void BombExplode();

  float fallTime() const;  ///< s
  bool isSetOffBy(const Collider& other) const;
  void blast() const;
  void leaveCrater() const;

  std::optional<float> trueMass_;   ///< kg, while the carrier is spared it
  std::optional<double> dropTime_;  ///< s
  std::optional<int> contactLayer_;
  Vec3 contactVelocity_;
};

/// Weakens a bomb in the Easy difficulty.
class SimBombReduceDamageArcadeMode final : public Component {
 public:
  Ref<SimBomb> simBomb;

 private:
  void onStart() override;
};

}  // namespace skyrend
