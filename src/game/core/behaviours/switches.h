#pragma once

// Components that show and hide objects. Targets that are gone are skipped.

#include <vector>

#include "engine/render/visibility.h"
#include "engine/scene/component.h"
#include "game/core/global.h"

namespace skyrend {

/// Its targets are shown for as long as it runs.
class EnableOnEnable final : public Component {
 public:
  std::vector<Ref<Object>> targets;

 private:
  void onEnable() override;
  void onDisable() override;
};

class DisableOnEnable final : public Component {
 public:
  std::vector<Ref<Object>> targets;
  bool isReEnableWhenDisable = false;

 private:
  void onEnable() override;
  void onDisable() override;
};

/// Hides its own object.
class DisableOnStart final : public Component {
 public:
  bool useAwake = false;  ///< already at its creation

 private:
  void onCreate() override;
  void onStart() override;
};

class DelayEnable final : public Component {
 public:
  Ref<Object> targetGO;
  float delayTime = 5;  ///< s

 private:
  void onCreate() override;
  void onStart() override;
  void SlowStart();
};

/// Shows its target in one edition only.
class EnableOnDist final : public Component {
 public:
  GameDistribution distribution = GameDistribution::Standard;
  GameMode gameMode = GameMode::FULL;
  Ref<Object> targetObject;

 private:
  void onCreate() override;
  void onStart() override;
  void LateStart();
};

class DisableOnGameDifficulty final : public Component {
 public:
  GameDiffMode gameMode = GameDiffMode::Easy;
  std::vector<Ref<Object>> targets;

 private:
  void onStart() override;
};

/// Its own object stays in one kind of battle only.
class DisableOnOnlineMode final : public Component {
 public:
  OnlineMode enable_online_mode = OnlineMode::Unlimited;

 private:
  void onStart() override;
};

/// Hides its own object, which is meant for builds other than this one.
class DisplayOnStandAlone final : public Component {
 private:
  void onStart() override;
};

/// Its target is shown while a camera sees the renderer on its own object.
class EnableWhenVisible final : public Component, public VisibilityListener {
 public:
  Ref<Object> target;

 private:
  void onBecameVisible() override;
  void onBecameInvisible() override;
};

class GOEnableOnEnable final : public Component {
 public:
  Ref<Object> enableTarget;

  void Trigger();
};

/// Shows the one target that goes with the kind of vehicle on display.
class EnableDiableByItemType final : public Component {
 public:
  std::vector<Ref<Object>> goTargets;
  std::vector<AircraftType> types;  ///< one for each target

 private:
  void onEnable() override;
};

/// Its children are shown while the player is near.
class PlayerDistanceGroupManager final : public Component {
 public:
  float minDistance = 5000;  ///< m
  float playerDistance = 0;  ///< m, as last measured

 private:
  void onStart() override;
  void SlowUpdate();
  void showChildren(bool shown);

  Ref<Object> player_;
  bool shown_ = false;
};

/// Shows its objects one after another, and stops at the last.
class MeshAnimation final : public Component {
 public:
  std::vector<Ref<Object>> gameObjects;
  float delay = 2;  ///< s for each

 private:
  void onStart() override;
  void NextAnimate();

  std::size_t next_ = 0;
};

}  // namespace skyrend
