#pragma once

#include "engine/core.h"
#include "engine/physics/listeners.h"

namespace skyrend {

/// A rescue point: reports each downed pilot who is brought into its trigger volume.
class ReceiveCenter final : public Component, public TriggerListener {
 public:
  int receiveLayer = 21;
  Name receiveTag = "DownedPilot";
  float waitTime = 5;  ///< s
  Name flightEnvCallbackFunctionName = "PilotRescued";

  Routine ReceiveObject(Ref<Object> pilot);

 private:
  void onTriggerEnter(Collider& other) override;
};

}  // namespace skyrend
