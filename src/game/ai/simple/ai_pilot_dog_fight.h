#pragma once

#include "engine/core.h"

namespace skyrend {

class AIGunner;
class SimAircraft;
class SimPlaneAutoPilot;

/// Chases its gunner's target by the autopilot alone, and does not stray far from home.
class AI_PilotDogFight final : public Component {
 public:
  Ref<SimAircraft> aircraft;
  Ref<SimPlaneAutoPilot> AP;
  float minASL = 1000;                             ///< m
  float minAS = 100, maxAS = 298, cruiseAS = 240;  ///< m/s
  float cruiseASL = 5000;                          ///< m
  float maxBank = 80, maxPitch = 30;               ///< degrees
  float gainRoll = 0.01f;
  float targetAttackDist = 1000;                   ///< m; nearer, it flies the target's speed
  float attackRelativeSpeed = 10;                  ///< m/s more than that
  float homeMaxDist = 25000, homeMinDist = 24000;  ///< m: it turns back at one, until the other
  Ref<AIGunner> gunner;
  Ref<Object> myTarget;  ///< counts without a gunner
  Ref<Object> myHome;
  std::string myHomeName;  ///< if set, home is sought by it
  bool allowSetHomeName = false;
  bool goHome = false;

  void SetHome(Ref<Object> home) { myHome = home; }
  void SetWaypoint(Ref<Object> waypoint) { myHome = waypoint; }
  void SetNewHomeName(const std::string& name);

 private:
  void onStart() override;
  void onFrame() override;
  void FindHome();

  void headFor(const Object& goal);
  void chase(const Object& target);
  void returnHome();
};

}  // namespace skyrend
