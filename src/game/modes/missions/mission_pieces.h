#pragma once

// Small parts from which missions are put together.

#include "engine/core.h"
#include "engine/physics/listeners.h"

namespace skyrend {

class CameraMover;

/// Shows the player one marker of a route at a time, and broadcasts "Trigger" into each new one.
class PlayerWaypointController final : public Component {
 public:
  std::vector<Ref<Object>> waypoints;
  float wpRadius = 1500;  ///< m
  int iWP = 0;
  float wpDistance = 0;  ///< m

 private:
  void onCreate() override { showOnly(nullptr); }
  void onStart() override;
  void SlowStart() { showOnly(waypoints.at(0)); }
  void SlowUpdate();
  void showOnly(Ref<Object> marker);

  Ref<Object> player;
};

/// What is said when its marker is announced.
class TextOnEnable final : public Component {
 public:
  std::vector<std::string> texts;

 private:
  void Trigger();
};

/// Keeps an object hidden until the AI waypoint that notifies this one is reached.
class EnableWhenAI_WP_reached final : public Component {
 public:
  Ref<Object> goToEnable;

 private:
  void onStart() override { goToEnable->setActive(false); }
  void AI_WaypointReached();
};

/// The battle zone, a trigger volume: a player outside it is warned and worn down.
class PlayerBlockerController final : public Component, public TriggerListener {
 private:
  void onStart() override { repeat("SlowUpdate", 2, 2); }
  void onTriggerEnter(Collider& other) override;
  void onTriggerLeave(Collider& other) override;
  void SlowUpdate();

  Ref<Object> player;  ///< while outside
};

/// Each tap on "tapTime" doubles the speed of time, up to four times. The message line lies below
/// it.
class GameTimeScaleManager final : public Component {
 public:
  Ref<Object> control;  ///< optional; hidden online, where all must keep the same time

 private:
  void onStart() override;
  void onDestroy() override;
  void TouchTap(const std::string& source);
};

/// Brings the interface camera to the start panel.
class GameStartPanelScript final : public Component {
 public:
  Ref<CameraMover> cameraMover;

 private:
  void onStart() override;
};

/// Shows its object to the players of one side only.
class GameSideInitial final : public Component {
 public:
  int mySide = 1;
  bool isDestroyIfNoHUD = true;

 private:
  void onStart() override { repeat("SlowUpdate", 5, 5); }
  void SlowUpdate();
};

}  // namespace skyrend
