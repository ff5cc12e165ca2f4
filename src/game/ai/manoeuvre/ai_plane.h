#pragma once

#include "engine/core.h"
#include "game/core/layers.h"

namespace skyrend {

class ActionClimb;
class ActionTrackTarget;
class ActionWayPoint;
class SimAircraft;
class SimRadar;

/// The brain of an aircraft that flies alone: it takes off, follows a route, attacks what its radar
/// finds and climbs away from the ground, each by a manoeuvre below it.
class AIPlane final : public Component {
 public:
  enum class AIMode { Takeoff, Enrouting, Defending, Climb, Attacking };

  LayerMask terrainWater = layers::kGroundMask;
  AIMode aiMode = AIMode::Takeoff;  ///< the template activates the first manoeuvre itself
  Ref<SimRadar> radar;              ///< optional
  Ref<ActionWayPoint> actionEnrouteWaypoint;
  Ref<ActionClimb> actionClimb;
  Ref<ActionTrackTarget> actionAttack;
  float controlLimit_factor = 1, gainPitch_factor = 1, gainRoll_factor = 1;  ///< of the autopilot's
  float minAGL = 0;                                                          ///< m; 0 for none
  bool tallyTarget = false;  ///< the last check found someone
  bool testDefend = false;   ///< it attacks at the next check, whatever that finds

  void SetActionWaypoint(std::vector<Ref<Object>> route);
  void SetSkillIndex(float skill);

 private:
  void onStart() override;
  void onFrame() override;
  void onDisable() override { cancelAll(); }

  void OnTakeOffCompleted() { aiMode = AIMode::Enrouting; }
  void OnClimbCompleted() { aiMode = AIMode::Enrouting; }
  void OnActionTrackCompleted() { aiMode = AIMode::Enrouting; }
  void PilotEjected() { object().setActive(false); }
  void EngageAttackMode();
  void CheckDefense();

  bool nearsGround() const;
  void enter(AIMode mode);
  void watchRadar();

  Ref<SimAircraft> aircraft;
  float checkDefenseBrainSpeed = 0.1f;  ///< s between looks at the radar
  AIMode prev_aiMode = AIMode::Takeoff;
};

}  // namespace skyrend
