#pragma once

#include "engine/core.h"

namespace skyrend {

class ActionManager_AI;
class DogFight_AI;
class MultipleGunShootManager;
class SimRadar;

/// Decides when a fighter attacks, and whom. It answers hits, and sends the aircraft home when its
/// guns are empty. It lies at or below the radar, and above the dogfight pilot.
class TargetSearch_AI final : public Component {
 public:
  Ref<ActionManager_AI> actionManager;
  Ref<SimRadar> simRadar;
  Ref<DogFight_AI> dogfightAI;
  Ref<Object> target;  ///< the one chosen last
  std::vector<Ref<MultipleGunShootManager>> guns;
  bool isDefensingMode = false;  ///< it has turned on whoever is nearest

  /// Stops the dogfight pilot, and leaves the brain's mode as it is.
  void dropTarget();
  void RetunToBase();
  void DisableAttackMode();
  void AGLTooLow() { DisableAttackMode(); }

 private:
  void onEnable() override;

  Routine RadarUpdate();
  void RealDamage();
  void EjectNow() { object().setActive(false); }
  void SlowEngageAttack();
  void StopDefensiveMode() { isDefensingMode = false; }

  bool hasAmmunition() const;
};

}  // namespace skyrend
