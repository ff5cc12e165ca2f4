#pragma once

#include "engine/core.h"

namespace skyrend {

/// Lets any peer ask the master for an object of the room. It needs a NetworkView beside it.
class MasterGeneralServerNET final : public Component {
 public:
  /// Only templates whose whole path is a name that ends like this may be asked for.
  std::string requestableSuffix = "_downed_pilot_network";

 private:
  /// Rotation, position from "SeaLevel", template name, side.
  void RequestSpawnSceneObject(const Values& request);
  void RPC_RequestSpawnSceneObject(Values request);
};

}  // namespace skyrend
