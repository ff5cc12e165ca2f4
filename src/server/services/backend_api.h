#pragma once

#include <string>

#include "server/services/http_server.h"
#include "server/services/service_context.h"

namespace skyrend {

/// The backend's calls, `POST /backend/<Call>` with a JSON object: logins and sessions, user
/// data, display names, profiles, currencies, inventory and statistics.
class BackendApi {
 public:
  explicit BackendApi(ServiceContext context) : context_(context) {}

  ServerReply handle(const std::string& call, const ServerRequest& request);

 private:
  ServiceContext context_;
};

}  // namespace skyrend
