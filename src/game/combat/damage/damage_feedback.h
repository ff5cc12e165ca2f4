#pragma once

#include "engine/core.h"

namespace skyrend {

class AdvancedTouchControlController;
class AudioClip;
class AudioSource;
class SimDamagablePart;

/// Keeps the player's health on the control panel.
class SimDamageDisplay final : public Component {
 public:
  Ref<SimDamagablePart> damagablePart;
  bool isAI = false;

  void SetAIAircraft() { isAI = true; }

 private:
  void onStart() override;
  void SlowUpdate();

  Ref<AdvancedTouchControlController> controls_;
};

/// Lets hits be heard.
class SimDamageSoundEffects final : public Component {
 public:
  Ref<AudioSource> audioSource;
  std::vector<std::shared_ptr<const AudioClip>> audioClips;
  std::vector<std::shared_ptr<const AudioClip>> audioClip_bigDamage;
  float bigDamage = 200;  ///< the least amount of a big hit

  void Damage(Vec2 hit);
  void PlayBigDamageSound() { playOneOf(audioClip_bigDamage); }

 private:
  void playOneOf(const std::vector<std::shared_ptr<const AudioClip>>& clips);
};

}  // namespace skyrend
