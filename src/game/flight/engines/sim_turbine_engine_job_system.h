#pragma once

#include "engine/scene/component.h"
#include "game/flight/job_slots.h"

namespace skyrend {

class SimTurbineEngine;

/// Spools every engine of the scene once a frame. A scene in which aircraft fly needs one.
class SimTurbineEngineJobSystem final : public Component {
 public:
  struct Slot {
    float throttle;
    std::optional<float> outsidePressure;  ///< inHg
    float rpm, targetRpm;
    float manifoldPressure;  ///< inHg
    float volume;
  };

  void AddSimTurbineEngine(Ref<SimTurbineEngine> engine);

 private:
  void onFrame() override;

  JobSlots<SimTurbineEngine, Slot> simTurbineEngines;
};

}  // namespace skyrend
