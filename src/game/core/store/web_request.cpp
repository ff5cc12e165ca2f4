#include "game/core/store/web_request.h"

#include "engine/core.h"
#include "services/http/http.h"

namespace skyrend {

struct WebRequest::State {
  bool done = false;
  bool noService = false;  ///< the address names no web service, so nothing was sent
  bool signedOut = false;  ///< sent before the player had a session with the service
  long status = 0;         ///< of the service's answer; 0 when none came
  std::string error;
  std::string text;
};

std::string WebRequest::query(const Fields& fields) {
  std::string joined;
  for (const auto& [key, value] : fields) {
    if (!joined.empty()) joined += '&';
    joined += key + "=" + Http::escape(value);
  }
  return joined;
}

WebRequest WebRequest::get(std::string_view address, const Fields& query) {
  return send("GET", fmt::format("{}?{}", address, WebRequest::query(query)), {});
}

WebRequest WebRequest::getAddress(std::string address) {
  return send("GET", std::move(address), {});
}

WebRequest WebRequest::postForm(std::string address, const Fields& form) {
  return send("POST", std::move(address), query(form));
}

WebRequest WebRequest::send(std::string method, std::string address, std::string body) {
  WebRequest request;
  request.state_ = std::make_shared<State>();
  if (!address.starts_with("http://") && !address.starts_with("https://")) {
    *request.state_ = {
        .done = true, .noService = true, .error = "the game has no web service to ask"};
    return request;
  }
  request.state_->signedOut = Http::sessionToken().empty();
  Http::send({.method = std::move(method), .url = std::move(address), .body = std::move(body)},
             [state = request.state_](const HttpReply& reply) {
               state->done = true;
               state->status = reply.status;
               if (!reply.reached()) {
                 state->error = reply.error;
               } else if (!reply.succeeded()) {
                 state->error = fmt::format("the service refused ({})", reply.status);
               } else {
                 state->text = reply.body;
               }
             });
  return request;
}

bool WebRequest::isDone() const { return !state_ || state_->done; }

const std::string& WebRequest::error() const {
  static const std::string none;
  return state_ ? state_->error : none;
}

const std::string& WebRequest::text() const {
  static const std::string none;
  return state_ ? state_->text : none;
}

void WebRequest::logFailure(std::string_view subject) const {
  if (error().empty()) return;
  // A service that asks who is calling turns away a player who has not signed in yet, as the
  // menus' lists are asked for before the sign-in ends: that is the expected answer.
  const bool unknownCaller = state_->signedOut && state_->status == 401;
  if (state_->noService || unknownCaller) {
    logInfo("{}: {}", subject, error());
  } else {
    logWarningOnce("{}: {}", subject, error());
  }
}

}  // namespace skyrend
