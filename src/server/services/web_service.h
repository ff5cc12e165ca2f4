#pragma once

#include <string>

#include "server/services/http_server.h"
#include "server/services/service_context.h"

namespace skyrend {

/// The game's web service: its ".php" paths of callsigns, the transaction log and its saved
/// copies, restores, promo codes, general info, the key-value store and the leaderboard.
class WebService {
 public:
  explicit WebService(ServiceContext context) : context_(context) {}

  /// `path` is the part after the base address, such as "Leaderboard/Get.php".
  HttpReply handle(const std::string& path, const HttpRequest& request);

 private:
  ServiceContext context_;
};

}  // namespace skyrend
