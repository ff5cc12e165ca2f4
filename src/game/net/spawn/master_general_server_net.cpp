/*
 * Passes a peer's request for a room object to the master, which checks its size, pose and
 * template name before making the object.
 */
#include "game/net/spawn/master_general_server_net.h"

#include "game/core/sea_level.h"
#include "services/realtime/realtime.h"

namespace skyrend {

COMPONENT(MasterGeneralServerNET, FIELDS(requestableSuffix),
          MESSAGES(RequestSpawnSceneObject, RPC_RequestSpawnSceneObject));

void MasterGeneralServerNET::RequestSpawnSceneObject(const Values& request) {
  get<NetworkView>()->call("RPC_RequestSpawnSceneObject", CallTarget::Master, request);
}

void MasterGeneralServerNET::RPC_RequestSpawnSceneObject(Values request) {
  // The role is checked again on arrival, since the master may have changed while the call was
  // under way.
  if (!Realtime::isMaster() || request.size() != 4) return;
  const auto rotation = request[0].to<Quat>();
  const auto position = request[1].to<Vec3>();
  const std::string name = request[2].to<std::string>().value_or("");
  if (!rotation || !position || !isFinite(*position) || !name.ends_with(requestableSuffix) ||
      contains(name, "/")) {
    return logWarning("refused a request for a room object");
  }
  // The name has been copied out by now, so its slot can carry the time. This gives the rotation,
  // offset, time and side that SceneObjectPlacement unpacks.
  request[2] = Realtime::serverTime();
  Realtime::instantiateForRoom(name, seaLevelOrigin() + *position, *rotation, request);
}

}  // namespace skyrend
