#pragma once

#include <string>

#include "server/services/http_server.h"
#include "server/services/service_context.h"

namespace skyrend {

/// The e-mail account service: sign-up and sign-in by e-mail and password, the whole settings
/// store saved under an access token, and the temporary password by mail.
class AccountService {
 public:
  explicit AccountService(ServiceContext context) : context_(context) {}

  /// `path` is the part after the service's base address, such as "AccountSignIn.php".
  ServerReply handle(const std::string& path, const ServerRequest& request);

 private:
  ServiceContext context_;
};

}  // namespace skyrend
