#pragma once

#include "engine/core.h"

namespace skyrend {

class SimAircraft;
class SimAircraftControl;
class SimPlaneAutoPilot;

/// A piece of flying on an object of its own: activating that starts it, and it ends by
/// deactivating itself.
class Manoeuvre : public Component {
 public:
  // Of the aircraft above it.
  Ref<SimAircraft> aircraft;
  Ref<SimAircraftControl> control;
  Ref<SimPlaneAutoPilot> autopilot;

  void StopAction() { object().setActive(false); }

  void onCreate() final;
  void onDisable() final;

 protected:
  /// Its last steps, unless the aircraft itself is going. Its delayed calls have been cancelled.
  virtual void conclude() {}
  /// Ends it after a time between the two, unless both are zero.
  void stopWithin(float least, float most);
  void reportCompletion(bool wanted);
};

}  // namespace skyrend
