#pragma once

#include "game/combat/munition.h"

namespace skyrend {

/// What bullets and shells share: their speed, and the effect of their impact by what they strike.
class Round : public Munition {
 public:
  Round() { damage = 7; }

  float bulletSpeed = 820;  ///< m/s at the muzzle
  float recoil_Force = 0;   ///< N on the carrier
  float lifetime = 0;       ///< s after which a miss is removed; 0 for never
  bool isExplosive = true;
  Template splashOnTerrainSnow, splashOnTerrain, splashOnMetal, splashOnWater, splashExplosive;
  Ref<Object> tracerSmoke;  ///< hidden with simplified graphics

 protected:
  void onCreate() override;

  /// Shows the impact, and ends the round.
  void burstOn(const Collider& struck);

 private:
  const Template& splashOn(const Collider& struck) const;
};

/// An ordinary or explosive bullet. An explosive one also hits everything near the part it strikes.
class SimBullet final : public Round {
 private:
  void onTriggerEnter(Collider& other) override;
};

/// A ballistic round from a launcher, which gives it its speed.
class SimBulletGravity final : public Round {
 public:
  void SetStartSpeed(float carrierSpeed);

 private:
  void onTriggerEnter(Collider& other) override;
};

/// A tank shell. It flies flat and slows down; solid shot damages only what lies behind armour.
class SimBulletTank final : public Round {
 public:
  bool armorHitOnce = false;

  void SetStartSpeed(float carrierSpeed) { bulletSpeed += carrierSpeed; }

 private:
  void onEnable() override { initialSpeed_ = bulletSpeed; }
  void onStep() override;
  void onTriggerEnter(Collider& other) override;

  Routine ArmorHit();
  void strike(Collider& struck);

  float initialSpeed_ = 0;                   ///< m/s
  std::vector<Ref<Collider>> behindArmour_;  ///< met since
};

/// Lights the tracer of the rounds that the barrel picks.
class SimBulletTracerController final : public Component {
 public:
  Ref<Object> goTracer;

  void SetTracer() { goTracer->setActive(true); }
};

/// Marks a round as explosive for those who look at templates.
class SimBulletExplode final : public Component {};

}  // namespace skyrend
