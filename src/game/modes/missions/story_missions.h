#pragma once

#include "engine/core.h"

namespace skyrend {

/// The voice of a story mission, beside its MissionManager. Each script's words are the entry of
/// content/story.yaml that bears its class's name.
class StoryMission : public Component {
 public:
  /// The mission's template sends this when it begins.
  Routine MissionStart();

 protected:
  virtual Routine afterBriefing() { co_return; }
  virtual void afterWaypoint(int /*finished*/) {}
  virtual void SimDamageDestroyed(Ref<Object> unit);
  void advance() { broadcast("WaypointCompleted"); }
  void say(const std::vector<std::string>& lines);

 private:
  struct Script;

  void WaypointFinish(int finished);
  void MissionCompleted();
  void MissionFailed();
  Script script() const;
};

/// Troops to a landing zone.
class Mission1 final : public StoryMission {
 public:
  Ref<Object> Fighters;  ///< the three appear one by one after the briefing
  Ref<Object> Helis;
  Ref<Object> Troops;

 private:
  void onCreate() override;
  Routine afterBriefing() override;
  void TransportableFulled() { say({"Troop on board.", "Now head to the LZ."}); }
  void TransportableEmptied() { say({"Troop unloaded.", "Fly home baby!"}); }
};

/// Moves on whenever the hoist takes a load or sets it down.
class SlingMission : public StoryMission {
 private:
  void HoistAttached() { advance(); }
  void HoistReleased() { advance(); }
};

class Mission2 final : public SlingMission {};
class Mission3 final : public SlingMission {};

/// The same for a cargo hook.
class HookMission : public StoryMission {
 private:
  void HookAttached() { advance(); }
  void DroppedCargo() { advance(); }
};

/// A river patrol, joined half-way by a second escort.
class Mission4 final : public HookMission {
 public:
  Ref<Object> secondEscort;

 private:
  void onStart() override { secondEscort->setActive(false); }
  void afterWaypoint(int finished) override;
};

class Mission5 final : public HookMission {};
class Mission6 final : public HookMission {};

/// A spotter aircraft leads to one group of targets after another, and then home.
class SpotterMission : public HookMission {
 public:
  Ref<Object> AI_BirdDog;
  Ref<Object> AI_WP_Group_1;
  Ref<Object> AI_WP_Group_2;
  Ref<Object> AI_WP_Group_3;

 protected:
  void onStart() override { showOnly(AI_WP_Group_1); }

 private:
  void afterWaypoint(int finished) override;
  void showOnly(Ref<Object> group);
};

class Mission7 final : public SpotterMission {};
class Mission8 final : public SpotterMission {};
class Mission9 final : public HookMission {};

/// An escort of bombers, none of which may be lost.
class Mission10 final : public HookMission {
 private:
  void SimDamageDestroyed(Ref<Object> unit) override;
};

}  // namespace skyrend
