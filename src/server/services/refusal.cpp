#include "server/services/refusal.h"

#include <boost/json.hpp>

namespace skyrend {

ServerReply Refusal::reply() const {
  const boost::json::object body{{"code", code}, {"error", name}, {"errorMessage", what()}};
  return {status, "application/json", boost::json::serialize(body)};
}

Refusal invalidParams(const std::string& message) { return {400, 1000, "InvalidParams", message}; }

Refusal notAuthenticated() { return {401, 2001, "NotAuthenticated", "Please sign in again."}; }

Refusal notYourOwn() { return {403, 2002, "NotYourOwn", "That belongs to another player."}; }

}  // namespace skyrend
