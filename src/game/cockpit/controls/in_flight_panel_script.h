#pragma once

#include "engine/core.h"

namespace skyrend {

class CameraMover;

/// Starts the winch when the pilot is ready, and gives the panel camera up to a gamepad.
class InFlightPanelScript final : public Component {
 public:
  Ref<Object> FlightEnvironmentObject;
  Ref<CameraMover> cameraMover;
  Ref<Object> ReadyForTakeoff;  ///< the button

  void TouchTap(const std::string& source);

 private:
  void onStart() override { callAfter("SlowStart", 3); }
  void SlowStart();
};

}  // namespace skyrend
