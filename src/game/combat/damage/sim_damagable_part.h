#pragma once

#include "engine/core.h"
#include "engine/physics/listeners.h"
#include "game/combat/damage/crash_limits.h"
#include "game/combat/damage/kill_credit.h"
#include "game/combat/damage/mission_notice.h"
#include "game/core/kinds.h"
#include "game/core/layers.h"
#include "game/core/vehicle/unit_health.h"

namespace skyrend {

/// Land, and all scenery but the smallest: what a vehicle can crash into.
inline constexpr LayerMask kCrashLayers = layerBit(layers::kTerrain) | kAllLayers
                                                                           << layers::kVeryClose;

/// False for an observer's shot, and for an amount that is negative or no number.
bool isHarmful(Vec2 hit);

/// The health of one unit, and the one place that decides armour and crashes (by the speeds of its
/// CrashLimits) and, through its KillCredit, kill credit and assists; its MissionNotice tells the
/// missions of its end. A hit is a vector: the amount, and the attacker's side (0 the environment,
/// -1 an observer's shot).
class SimDamagablePart final : public UnitHealth,
                               public CollisionListener,
                               public CrashLimits,
                               public KillCredit,
                               public MissionNotice {
 public:
  UnitType unitType = UnitType::GND;
  int mySide = 1;
  float health_total = 100;
  float health = 100;
  float health_percent = 100;       ///< whole numbers; follows the health at each hit
  float prev_health_percent = 100;  ///< what the parts' bookkeeping saw last
  bool autoDestroy = false;         ///< remove the object when the unit explodes
  bool isDestroyed = false;
  Template explosion, flame, ruin;  ///< placed when it explodes; each may be empty
  bool willDamageWhenCrash = true;  ///< at zero health it explodes, unless it is an aircraft
  bool damageActive = false;        ///< the grace after spawning is over
  bool isPilotEjected = false;
  Ref<Object> damagableSync;   ///< is told of each hit
  bool DamageModelV2 = false;  ///< neither a crash nor zero health explodes it
  bool isCrashReported = false;
  bool isExplode = false;
  bool isReportedDeath = false;

  float healthPercent() const override { return health_percent; }
  /// Whether a hit of that amount gets through the armour at all.
  static bool AmorDamageCheck(float damage, UnitType type);
  float GetHealthPercent();
  void UnitExplode();
  void ReportKillToReferee(int credit);

  void Damage(Vec2 hit);
  void RealDamage(Vec2 hit);
  void DamagePlayerOnly(Vec2 hit);
  void TotalDamage();
  void SetLastDamageByPlayer(Ref<Player> player);
  void SetSide(int side);
  void DamageActive() { damageActive = true; }
  void PilotEjected();
  /// Credits the kill, or counts the loss; once.
  void CrashReport();
  /// The effects and the crash report alone; once.
  void Explode();
  void ReportDeath();
  void RequestSyncConnnect(Ref<Object> sync);
  void RePair();

 private:
  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;
  void onCollisionEnter(const Collision& collision) override;

  void SlowStart();

  bool isLocalPlayers() const;
  void place(const Template& effect, Quat rotation) const;
  void joltPlayer(float percent) const;
  void crashInto(Object& obstacle, float speed);
  void strikeWater();
  Unit credited() const;

  Ref<Object> flightEnv_;
  bool announcingSide_ = false;
  bool blownUp_ = false;
  bool struckWater_ = false;
};

}  // namespace skyrend
