#pragma once

#include "engine/core.h"

namespace skyrend {

/// A spawner in a mission: after a while the master makes one unit of the room here.
class AutoSceneSpawn final : public Component {
 public:
  bool isOfflineOnly = false;
  Template unit;
  float delaySpawn = 5;   ///< s, and three more
  float randomDelay = 0;  ///< s; up to this much more
  int primaryTargetSideCode = 0;
  Ref<Object> sceneObj;  ///< the unit made last
  bool autoRespawnWhenDestroyed = false;
  bool autoDestroy = false;  ///< the spawner goes when its unit has gone
  std::vector<Ref<Object>> wayPoints;
  float skillIndex = 1;

 private:
  void onStart() override;

  void SlowStart();
  void AutoRespawn();
  void AutoDestroy();

  void spawn();
};

/// On a unit made by that spawner or on request: puts it where its maker meant, although the two
/// devices' origins differ. It needs a NetworkView beside it.
class SceneObjectPlacement final : public Component {
 private:
  void onStart() override;
};

/// Keeps its target active on the master alone.
class DisableIfNotMasterClient final : public Component {
 public:
  Ref<Object> target;

 private:
  void onStep() override;

  std::optional<bool> wasMaster_;
};

}  // namespace skyrend
