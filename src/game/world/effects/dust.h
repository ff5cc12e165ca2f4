#pragma once

#include "engine/core.h"
#include "engine/physics/listeners.h"

namespace skyrend {

class SimAircraft;
class SimTurbineEngine;

/// On ground that throws up dust when something scrapes, rolls, blows or bursts on it.
class TerrainDirtEffect final : public Component, public CollisionListener {
 public:
  float dirt_factor_higher_less_dirt = 2;  ///< so many events pass between two that make dust
  Template contactDust;
  Template wheelDust;
  Template propellerDust;

 private:
  void onStart() override;
  void onCollisionEnter(const Collision& collision) override;

  void WheelContactHit(Vec3 point);
  void PropWashHit(Vec3 dir, Vec3 hitPos);
  void OneTimeDirt(Vec3 point);
  bool isDue();

  int counter = 0;
};

/// On a projectile or an explosion: raises dust on the ground just below it.
class TerrainDirtEffectBullet final : public Component {
 public:
  float shock_wave_radius = 5;  ///< m

 private:
  void onStart() override;
};

/// Blows dust from the ground behind each running propeller.
class TerrainDirtEffectPropMultiEngine final : public Component {
 public:
  Ref<SimAircraft> aircraft;
  std::vector<Ref<SimTurbineEngine>> engines;
  bool act = true;

 private:
  void onStart() override;
  void onFrame() override;
  void PlayerDestroyed() { act = false; }
};

/// Keeps a ring of dust on the ground below a rotor.
class SimRotorDust final : public Component {
 public:
  LayerMask terrainMask = 0;
  float maxDistance = 40;  ///< m
  Ref<Object> dust;

 private:
  void onStart() override { dust->setActive(false); }
  void onFrame() override;
};

}  // namespace skyrend
