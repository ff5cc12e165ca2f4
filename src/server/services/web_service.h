#pragma once

#include <chrono>
#include <mutex>
#include <string>

#include "server/services/http_server.h"
#include "server/services/service_context.h"

namespace skyrend {

/// The game's web service: its ".php" paths of callsigns, the transaction log and its saved
/// copies, restores, promo codes, general info, the key-value store and the leaderboard.
/// The leaderboard's top records as last read: the same for every player, and read far more often
/// than they change. A process keeps them for a second at most, or until it adds a battle itself.
struct TopRecords {
  std::mutex guard;
  std::string text;
  std::chrono::steady_clock::time_point readAt;
  bool valid = false;
};

class WebService {
 public:
  explicit WebService(ServiceContext context) : context_(context) {}

  /// `path` is the part after the base address, such as "Leaderboard/Get.php".
  ServerReply handle(const std::string& path, const ServerRequest& request);

 private:
  ServiceContext context_;
  TopRecords top_;
};

}  // namespace skyrend
