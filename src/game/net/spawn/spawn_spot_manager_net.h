#pragma once

#include <deque>

#include "services/realtime/player.h"

namespace skyrend {

/// A queue on the master that hands out free spawn spots, one a second. It needs a NetworkView.
class SpawnSpotManagerNET final : public Component {
 private:
  struct Request {
    Ref<Player> player;
    std::string location;
    std::string vehicleType;
  };

  void onStart() override { repeat("SlowUpdate", 1, 1); }
  void RequestToSpawn();
  void SlowUpdate();
  void RPC_RequestSpawnSpot(Ref<Player> player, const std::string& location,
                            const std::string& type);
  void RPC_ClearedToSpawn(const std::string& spotName);

  std::deque<Request> requests_;
};

}  // namespace skyrend
