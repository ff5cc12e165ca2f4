#pragma once

#include <boost/json/object.hpp>
#include <stdexcept>
#include <string>

#include "server/services/http_server.h"

namespace skyrend {

/// Why the services turn a request down: thrown by a handler, answered as a non-2xx status with
/// the JSON body that the game reads.
struct Refusal : std::runtime_error {
  Refusal(int status, int code, std::string name, const std::string& message)
      : std::runtime_error(message), status(status), code(code), name(std::move(name)) {}

  ServerReply reply() const;

  int status;
  int code;
  std::string name;
};

Refusal invalidParams(const std::string& message);
Refusal notAuthenticated();
Refusal notYourOwn();

/// The fields of a call to the backend, refused unless it is POSTed with a JSON object, or nothing,
/// for its body.
boost::json::object callFields(const ServerRequest& request);

}  // namespace skyrend
