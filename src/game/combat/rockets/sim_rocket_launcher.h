#pragma once

#include "engine/core.h"

namespace skyrend {

class Body;
class Collider;
class Player;
class SimAircraft;

/// Stands where a barrel would, and sends off a rocket at each "Fire" that finds it loaded.
class SimRocketLauncher final : public Component {
 public:
  Ref<Player> ownerPlayer;
  int mySide = 1;
  Ref<SimAircraft> simAircraft;  ///< the carrier: either of these
  Ref<Body> aircraftRig;
  Template goRocket;
  std::vector<Ref<Collider>> collidersToIgnore;
  float reLoadTime = 100;     ///< steps in a cycle, at whose end it is loaded again
  float launchForce = 75000;  ///< N on a rocket with a body
  bool reLoaded = true;
  Ref<Object> myTarget;  ///< for the next rocket

  void Fire();
  void FireWithTarget(Ref<Object> target);
  /// One on another player's copy stays harmless.
  void SetSide(int side);
  void SetOwnerPlayer(Ref<Player> player) { ownerPlayer = player; }

 private:
  void onStep() override;
  void launch(Object& rocket) const;

  float stepsInCycle_ = 0;
};

}  // namespace skyrend
