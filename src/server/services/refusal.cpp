/*
 * Builds the JSON answer for a refused call and checks the form of a backend call before a handler
 * reads its fields.
 */
#include "server/services/refusal.h"

#include <boost/json.hpp>

namespace skyrend {

ServerReply Refusal::reply() const {
  // `what()` is the message given to the constructor, so the text a handler throws is the text
  // that the client receives.
  const boost::json::object body{{"code", code}, {"error", name}, {"errorMessage", what()}};
  return {status, "application/json", boost::json::serialize(body)};
}

Refusal invalidParams(const std::string& message) { return {400, 1000, "InvalidParams", message}; }

Refusal notAuthenticated() { return {401, 2001, "NotAuthenticated", "Please sign in again."}; }

Refusal notYourOwn() { return {403, 2002, "NotYourOwn", "That belongs to another player."}; }

boost::json::object callFields(const ServerRequest& request) {
  if (request.method != "POST") throw Refusal(405, 1000, "InvalidParams", "Calls are POSTed.");
  boost::json::value body;
  try {
    // An empty body is read as "{}", so a call without fields gives an empty object instead of a
    // parse failure.
    body = boost::json::parse(request.body.empty() ? std::string_view("{}") : request.body);
  } catch (const std::exception&) {
    throw invalidParams("The body is not JSON.");
  }
  if (!body.is_object()) throw invalidParams("The body is not a JSON object.");
  return std::move(body.as_object());
}

}  // namespace skyrend
