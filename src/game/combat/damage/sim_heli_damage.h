#pragma once

#include "engine/core.h"
#include "engine/physics/listeners.h"

namespace skyrend {

class AudioSource;
class SimDamagablePart;

/// Sets a badly hit helicopter alight, and takes an engine or a rotor from it.
class SimHeliDamage final : public Component {
 public:
  Ref<SimDamagablePart> simDamagable;
  std::vector<Template> smokeFlames;
  Ref<AudioSource> alarm;
  std::vector<Ref<Object>> rotors;
  std::vector<Ref<Object>> engines;
  float minimumHealth = 20;  ///< %
  bool isExploded = false;

  void Damage(Vec2 hit);

 private:
  void BurnUpdate();
  void EngineFailNow();
};

/// A rotor's trigger volume: touching the ground with it destroys the helicopter.
class RotorCollision final : public Component, public TriggerListener {
 public:
  bool act = false;

 private:
  void onCreate() override { callAfter("SlowStart", 3); }
  void onTriggerEnter(Collider& other) override;
  void SlowStart() { act = true; }
};

}  // namespace skyrend
