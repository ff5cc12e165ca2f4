#pragma once

#include "engine/core.h"

namespace skyrend {

class AnimationMixer;
class Body;
class SimAircraftControl;
class SimLandingGear;

/// Gets a crew member out of the aircraft, and marks the aircraft as abandoned.
class EjectionSeatManager final : public Component {
 public:
  Ref<SimAircraftControl> aircraftControl;
  Ref<Body> platformRigid;  ///< the aircraft
  std::vector<Ref<Object>> gos_to_disable, gos_to_enable;
  Template ejectionSeat;  ///< the pilot who leaves
  bool isEjected = false;
  bool isRemote = false;
  bool isAI = false;
  bool isRearSeat = false;  ///< not counted or announced
  float delayTime = 0;      ///< s of waiting beyond the first
  Ref<Object> goEjectCanopy;
  Ref<AnimationMixer> animationMixer;
  bool autoOpenBombBay = false;
  bool autoGearDown = false;
  Ref<SimLandingGear> simLandingGear;

  Routine EjectNow();
  Routine Explode();
  void SetAIAircraft() { isAI = true; }

 private:
  void onStart() override;

  void SlowStart();
  void AutoThrottleDown();
  void EjectCanopy();

  bool isLocalPlayers() const { return !isRemote && !isAI; }
  void cutControls();
  void prepare();
  void announce();
  void createPilot();
};

/// Blows a canopy off `from`, which moves at `velocity`, upwards and to the rear.
void throwCanopy(Object& canopy, const Object& from, Vec3 velocity);

}  // namespace skyrend
