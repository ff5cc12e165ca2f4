/*
 * Hands out spawn spots through the master, so that one device decides who starts where. A
 * player's request joins a queue on the master, and SlowUpdate answers from its front by sending
 * that player the name of a spot. The player's device looks the name up in its own scene and
 * passes the object upwards.
 */
#include "game/net/spawn/spawn_spot_manager_net.h"

#include "engine/physics/physics.h"
#include "game/core/global.h"
#include "game/core/layers.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

constexpr float kClearance = 10;  // m

bool isFree(const Object& spot) {
  return std::ranges::none_of(Physics::overlapSphere(spot.position(), kClearance), [](auto near) {
    return (near->tag() == "Player" || near->tag() == "Aircraft") &&
           near->layer() != layers::kTerrain;
  });
}

}  // namespace

COMPONENT(SpawnSpotManagerNET, MESSAGES(SlowUpdate, RPC_RequestSpawnSpot, RPC_ClearedToSpawn),
          UNSENT(RequestToSpawn));

void SpawnSpotManagerNET::RequestToSpawn() {
  get<NetworkView>()->call("RPC_RequestSpawnSpot", CallTarget::Master, Realtime::localPlayer(),
                           Global::TakeoffLocation, Global::PlayerAircraftType);
}

void SpawnSpotManagerNET::RPC_RequestSpawnSpot(Ref<Player> player, const std::string& location,
                                               const std::string& type) {
  // A peer can ask only for itself: a request naming another player is dropped.
  if (player == Realtime::sender()) requests_.push_back({player, location, type});
}

void SpawnSpotManagerNET::SlowUpdate() {
  if (requests_.empty()) return;
  // One request is handled per call. Two in the same call could both find the same spot free,
  // since neither vehicle would be there yet.
  const Request request = std::move(requests_.front());
  requests_.pop_front();

  const auto spots = Scene::allTagged("spawnSpot");
  // Location "base1" and type "tank" fit a spot named "base1_tank_2", provided no player or
  // aircraft is within 10 m.
  auto spot = std::ranges::find_if(spots, [&](Ref<Object> each) {
    return contains(each->name(), request.location) &&
           contains(each->name(), request.vehicleType) && isFree(*each);
  });
  if (spot == spots.end()) {
    logInfo("Spawn Failed");
    // Without a match the first tagged spot serves instead. If the scene has none, no reply goes
    // out, and the request has already left the queue.
    spot = spots.begin();
  }
  if (spot != spots.end())
    get<NetworkView>()->call("RPC_ClearedToSpawn", request.player, (*spot)->name());
}

void SpawnSpotManagerNET::RPC_ClearedToSpawn(const std::string& spotName) {
  const Ref<Object> spot = Scene::find(spotName);
  if (spot && Realtime::sender() == Realtime::master()) sendUp("ClearedToSpawn", spot);
}

}  // namespace skyrend
