#pragma once

#include "game/ai/spawning/ai_unit_lib.h"
#include "game/core/kinds.h"
#include "game/core/layers.h"

namespace skyrend {

class CampaignStrength;
class WayPoint_AI;

/// Puts a group of computer-flown aircraft into the battle, and again whenever all are gone. Its
/// object's name is the group's team id. Only the master spawns.
class AIGroupSpawnNET final : public Component {
 public:
  enum class OperatingTime { ALL, DAY, NIGHT };

  OperatingTime operatingTime = OperatingTime::ALL;
  Ref<CampaignStrength> campaignGameplayManager;  ///< if set, it must have forces left:
  int mySide = kAllies;                           ///< of this side
  UnitType AI_Type = UnitType::AIR;               ///< and this kind
  std::string teamID = "B24AI_";
  AIUnit aiUnit = AIUnit::US_B24;
  std::vector<AIUnit> aiUnitMulti;    ///< if any, each wave is of one of these instead
  std::vector<int> weaponIndexMulti;  ///< the weapon set of each of them
  int quantity = 1;                   ///< units a wave
  int weaponIndex = 0;
  float fuelLoadPercent = 100;
  int skinSelect = 0;
  std::vector<Ref<WayPoint_AI>> wayPoints;
  std::vector<Ref<Object>> tSpawnSpots;  ///< used in turn
  float delayBetweenSpawn = 2;           ///< s
  float firstSpawnDelay = 20;            ///< s
  bool apply_AI_counter_factor = false;  ///< the campaign's count factor multiplies the quantity
  int activate_when_AI_counter_equal_or_more_than = 0;
  int AI_unit_count = 0;  ///< alive at the last check

  void SpawnAIUnit(AIUnit unit, const Object& spot, float skill, int weaponSet, float fuelPercent,
                   int skin);

 private:
  void onStart() override;
  void onDisable() override { waveUnderWay_ = false; }

  Routine SlowSpawnAI();
  void SlowUpdate();

  Routine spawnWave();
  void keepWatch();
  bool operatesAt(float hour) const;
  bool campaignHasForces() const;
  bool isMyTeam(const std::string& team) const;

  bool waveUnderWay_ = false;
};

}  // namespace skyrend
