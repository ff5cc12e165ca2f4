#pragma once

#include "engine/core.h"
#include "engine/physics/listeners.h"

namespace skyrend {

/// A service area: a trigger volume that rearms, repairs and refuels the player who stops in it,
/// and every computer-flown aircraft that passes through.
class Reload final : public Component, public TriggerListener {
 public:
  int mySide = 1;            ///< the side that it serves
  bool isReloaded = false;   ///< this visit has been served
  float maxReloadSpeed = 1;  ///< m/s
  bool activeRepair = true, activeReload = true, activeRefuel = true;

 private:
  void onCreate() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerLeave(Collider& other) override;

  void rearmAndRepair(Object& vehicle) const;
  void servePlayer(Object& vehicle);
};

/// Rearms the weapons at and below its object at each "SlowUpdate".
class ReloadAuto final : public Component {
 public:
  float interval = 0;  ///< s between those that it sends itself; 0 for none

  void SlowUpdate();

 private:
  void onStart() override;
};

}  // namespace skyrend
