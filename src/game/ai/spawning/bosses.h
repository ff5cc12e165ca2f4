#pragma once

// Spawners that keep a number of units alive, each drawn from a list of templates.

#include "engine/core.h"

namespace skyrend {

/// Makes a fixed total, and then removes itself with all that are still below it.
class AI_Boss final : public Component {
 public:
  std::vector<Template> units;
  std::vector<Ref<Object>> spawnSpots;
  int maxNumberOfInstances = 6;  ///< alive at once
  int totalNumberOfInstances = 12;
  int counter = 0;  ///< made so far
  std::vector<Ref<Object>> AI_instances;
  bool randomSpawn = true;
  float randomSpawnRadius = 100;   ///< m, the side of the square about a spot
  float maxPlayerDistance = 2000;  ///< m; further away, its units sleep
  bool trackPlayerDistance = true;
  bool detachAIs = false;  ///< they are not its children, and never sleep
  Ref<Object> tHome;

 private:
  void onStart() override;

  void SlowUpdate();
  void SlowUpdate_2s();

  const Object& drawSpot();

  Ref<Object> player;
  int prevSpawnSpotID = 0;
};

/// The master makes the units. All that bear the first template's tag count as its own.
class AI_Multiplayer_Boss_Controller final : public Component {
 public:
  int DisableIfPlayerSide = 0;
  bool DisableOnMultiplayer = false;
  std::vector<Template> units;
  std::vector<Ref<Object>> spawnSpots;  ///< used in turn
  int currentCount = 0;
  int maxCurrentCount = 3;
  int maxAvailable = 10;                  ///< still to be made
  float randomSpawnRadius = 100;          ///< m, the side of the square about a spot
  bool useInstantiateSceneObject = true;  ///< they belong to the room, not to the master
  float delayTime = 0.5f;                 ///< s
  Ref<Object> tHome;

  /// Has their proxies build any actors that are missing.
  void InitMission();
  void Reset_AIs() { maxAvailable = orgAvail; }

 private:
  void onStart() override;
  void SlowUpdate();

  void spawn();
  std::vector<Ref<Object>> ownUnits() const;

  std::size_t spawnIndex = 0;
  int orgAvail = 0;
};

}  // namespace skyrend
