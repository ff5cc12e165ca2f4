/*
 * Turns each backend call into an HTTP POST with a JSON body and its answer into one of the
 * caller's handlers. The public methods build the fields and a reply handler, and `Call` sends
 * them, sorts the outcome into unreached, refused, malformed or good, and logs failures. A login
 * stores its token both in the client's session and in `Http`, and signing out clears both. Reply
 * handlers capture no pointer to the client, so an answer may arrive after the client is gone.
 */
#include "services/backend/http_backend_client.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core.h"
#include "services/http/http.h"

namespace skyrend {
namespace {

using Json = nlohmann::json;
using OnReply = std::function<void(const Json&)>;

constexpr double kTimeout = 15;  ///< s

// The code stays 0, as the backend gave none; the transport's own error goes only to the log text.
BackendError unreached(const HttpReply& reply) {
  return {.name = "ServiceUnavailable",
          .message = "The server cannot be reached.",
          .report = "ServiceUnavailable: " + reply.error};
}

// The body may be something other than JSON, such as a proxy's error page. Parsing then yields a
// discarded value instead of throwing, and the defaults stand: a 502 with such a body is reported
// as "502 ServiceError (0): The server refused." Fields that a JSON object leaves out keep their
// defaults too.
BackendError refusal(const HttpReply& reply) {
  const Json error = Json::parse(reply.body, nullptr, false);
  BackendError refused{.code = 0, .name = "ServiceError", .message = "The server refused."};
  if (error.is_object()) {
    refused.code = error.value("code", 0);
    refused.name = error.value("error", refused.name);
    refused.message = error.value("errorMessage", refused.message);
  }
  refused.report =
      fmt::format("{} {} ({}): {}", reply.status, refused.name, refused.code, refused.message);
  return refused;
}

BackendError malformed(std::string_view call) {
  return {.name = "MalformedReply",
          .message = "The server's reply was not understood.",
          .report = fmt::format("MalformedReply: the reply to {} was not understood", call)};
}

/// Invalid UTF-8 in what the player typed becomes U+FFFD rather than an exception.
std::string compact(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// A reply field that must be there and of that kind; throws when it is not.
template <class T>
T field(const Json& reply, const char* name) {
  // For fields a reply cannot do without. Optional ones are read with `value`, which takes a
  // default for a missing field but still throws on one of the wrong kind.
  return reply.at(name).get<T>();
}

}  // namespace

// The client holds the lasting reference, and a login under way holds a weak one, by which it
// learns whether the client still exists.
struct HttpBackendClient::Session {
  std::string token;       ///< the bearer of every request; empty while signed out
  std::string roomTicket;  ///< what the room server asks for
};

HttpBackendClient::HttpBackendClient(std::string address)
    : address_(std::move(address)), session_(std::make_shared<Session>()) {
  while (!address_.empty() && address_.back() == '/') address_.pop_back();
}

/// Sends one call. The reply's handler may throw on a field that is missing or of the wrong kind;
/// the reply then counts as malformed and changes nothing.
class HttpBackendClient::Call {
 public:
  // The name is copied into the callback because the view may not outlive this call, while the
  // reply comes later. Both handlers may be null.
  static void send(const std::string& address, std::string_view name, const Json& body,
                   OnReply onReply, BackendClient::OnFailure onFailure) {
    Http::send(
        {.method = "POST",
         .url = address + "/backend/" + std::string(name),
         .body = compact(body),
         .contentType = "application/json",
         .timeout = kTimeout},
        [name = std::string(name), onReply = std::move(onReply), onFailure = std::move(onFailure)](
            const HttpReply& reply) { answer(name, reply, onReply, onFailure); });
  }

 private:
  static void answer(const std::string& name, const HttpReply& reply, const OnReply& onReply,
                     const BackendClient::OnFailure& onFailure) {
    // Failures are logged even without a handler, so calls that ignore their outcome still leave a
    // trace.
    const auto fail = [&](const BackendError& error) {
      logWarning("backend {}: {}", name, error.report);
      if (onFailure) onFailure(error);
    };
    // The order matters: a status means something only once the server was reached, and an error's
    // body has another shape than a reply's.
    if (!reply.reached()) return fail(unreached(reply));
    if (!reply.succeeded()) return fail(refusal(reply));
    const Json result = Json::parse(reply.body, nullptr, false);
    // Every good reply must be a JSON object, even for calls that read nothing from it.
    if (!result.is_object()) return fail(malformed(name));
    try {
      // The reply handlers in this file read all their fields before they pass anything on, so a
      // bad reply throws before the caller's success handler has run. New handlers should keep to
      // that order.
      if (onReply) onReply(result);
    } catch (const std::exception&) {
      fail(malformed(name));
    }
  }
};

// Shared by the three logins. The fields arrive as JSON text, which keeps the JSON type out of the
// header; they must be valid, as this parse throws.
void HttpBackendClient::login(std::string_view call, const std::string& fields, OnLogin onLogin,
                              OnFailure onFailure) {
  const std::weak_ptr<Session> session = session_;
  Call::send(
      address_, call, Json::parse(fields),
      [session, onLogin = std::move(onLogin)](const Json& reply) {
        LoginResult result{.playerId = field<std::string>(reply, "playerId"),
                           .newlyCreated = reply.value("newlyCreated", false)};
        const Json& entity = reply.at("entityKey");
        result.entityKey = {field<std::string>(entity, "id"), entity.value("type", "")};
        const auto token = field<std::string>(reply, "sessionTicket");
        // An empty token is what marks a client as signed out, so accepting one would report a
        // login that `signedIn` denies. Throwing makes the reply malformed.
        if (token.empty() || result.playerId.empty()) throw std::runtime_error("no session");
        // The client that asked may have been replaced meanwhile; then the login is forgotten.
        const auto opened = session.lock();
        // Neither handler is called in this case, and the token in `Http` is left alone, since it
        // may by now belong to the new client's session.
        if (!opened) return;
        *opened = {.token = token, .roomTicket = reply.value("roomTicket", "")};
        // The session and the token are in place before the handler runs, so it can make signed-in
        // calls straight away.
        Http::setSessionToken(token);
        if (onLogin) onLogin(result);
      },
      std::move(onFailure));
}

void HttpBackendClient::loginWithDevice(const DeviceLogin& device, OnLogin onLogin,
                                        OnFailure onFailure) {
  // A second login on the same session is not sent: its handlers would redo the first one's work.
  if (signedIn()) return;
  login("LoginDeviceID",
        compact(Json{{"deviceId", device.deviceId},
                     {"deviceModel", device.deviceModel},
                     {"os", device.operatingSystem},
                     {"createAccount", true}}),
        std::move(onLogin), std::move(onFailure));
}

void HttpBackendClient::loginWithPlatformId(const std::string& platformId, OnLogin onLogin,
                                            OnFailure onFailure) {
  login("LoginWithGameCenterAccount",
        compact({{"platformId", platformId}, {"createAccount", true}}), std::move(onLogin),
        std::move(onFailure));
}

void HttpBackendClient::loginWithEmail(const std::string& email, const std::string& password,
                                       OnLogin onLogin, OnFailure onFailure) {
  // Unlike the other two logins, this one sends no `createAccount`.
  login("LoginWithEmailAddress", compact({{"email", email}, {"password", password}}),
        std::move(onLogin), std::move(onFailure));
}

void HttpBackendClient::addEmailLogin(const std::string& email, const std::string& password,
                                      const std::string& userName, OnDone onDone,
                                      OnFailure onFailure) {
  Call::send(
      address_, "AddEmailLogin",
      {{"email", email}, {"password", password}, {"username", userName}},
      [onDone = std::move(onDone)](const Json&) {
        if (onDone) onDone();
      },
      std::move(onFailure));
}

void HttpBackendClient::sendRecoveryEmail(const std::string& email, OnDone onDone,
                                          OnFailure onFailure) {
  Call::send(
      address_, "SendRecoverEmail", {{"email", email}},
      [onDone = std::move(onDone)](const Json&) {
        if (onDone) onDone();
      },
      std::move(onFailure));
}

bool HttpBackendClient::signedIn() const { return !session_->token.empty(); }
// Can be empty while signed in, when the login's reply carried no room ticket.
std::string HttpBackendClient::roomTicket() const { return session_->roomTicket; }

// Empties the session in place rather than replacing the object. No request is sent, so the server
// is not told.
void HttpBackendClient::signOut() {
  *session_ = {};
  Http::setSessionToken({});
}

void HttpBackendClient::getUserData(OnUserData onData, OnFailure onFailure) {
  Call::send(
      address_, "GetPlayerData", Json::object(),
      [onData = std::move(onData)](const Json& reply) {
        UserData data;
        // Values must be strings. A single one of another kind throws, and the caller gets a
        // failure instead of part of the record.
        for (const auto& [key, value] : reply.at("data").items()) {
          data[key] = value.get<std::string>();
        }
        if (onData) onData(data);
      },
      std::move(onFailure));
}

void HttpBackendClient::updateUserData(const UserData& changes, OnFailure onFailure) {
  // There is no success handler to pass on; only a failure reaches the caller.
  Call::send(address_, "UpdatePlayerData", {{"data", changes}}, nullptr, std::move(onFailure));
}

void HttpBackendClient::updateDisplayName(const std::string& name) {
  // With both handlers null, a failure shows only in the log.
  Call::send(address_, "UpdateDisplayName", {{"displayName", name}}, nullptr, nullptr);
}

void HttpBackendClient::purchaseItem(const std::string& itemId, const std::string& currency,
                                     int price, OnDone onDone, OnFailure onFailure) {
  Call::send(
      address_, "PurchaseItem", {{"itemId", itemId}, {"currency", currency}, {"price", price}},
      [onDone = std::move(onDone)](const Json&) {
        if (onDone) onDone();
      },
      std::move(onFailure));
}

void HttpBackendClient::getInventory(OnItems onItems, OnFailure onFailure) {
  Call::send(
      address_, "GetUserInventory", Json::object(),
      [onItems = std::move(onItems)](const Json& reply) {
        std::vector<std::string> items;
        // Items keep the reply's order and their duplicates, so an item held twice is listed
        // twice. One entry without an `itemId` fails the whole reply.
        for (const Json& item : reply.at("inventory")) {
          items.push_back(field<std::string>(item, "itemId"));
        }
        if (onItems) onItems(items);
      },
      std::move(onFailure));
}

namespace {

/// A reply handler that only tells that the call succeeded.
auto doneBy(BackendClient::OnDone onDone) {
  return [onDone = std::move(onDone)](const Json&) {
    if (onDone) onDone();
  };
}

}  // namespace

void HttpBackendClient::linkPlatformId(const std::string& platformId, OnDone onDone,
                                       OnFailure onFailure) {
  // The game asks for the link to be forced away from any other account; the services never
  // move an id that another player holds, and refuse such a link.
  Call::send(address_, "LinkGameCenterAccount", {{"platformId", platformId}, {"forceLink", true}},
             doneBy(std::move(onDone)), std::move(onFailure));
}

void HttpBackendClient::linkDevice(const DeviceLogin& device, OnDone onDone, OnFailure onFailure) {
  // Sends neither the operating system nor a `forceLink` field.
  Call::send(address_, "LinkDeviceIDAccount",
             {{"deviceId", device.deviceId}, {"deviceModel", device.deviceModel}},
             doneBy(std::move(onDone)), std::move(onFailure));
}

void HttpBackendClient::addVirtualCurrency(const std::string& currency, int amount,
                                           OnBalance onBalance, OnFailure onFailure) {
  Call::send(
      address_, "AddVirtualCurrency", {{"currency", currency}, {"amount", amount}},
      [onBalance = std::move(onBalance)](const Json& reply) {
        // The balance is the server's own figure, not worked out here from `amount`. It is read
        // even without a handler, so a reply that lacks it counts as malformed.
        const int balance = field<int>(reply, "balance");
        if (onBalance) onBalance(balance);
      },
      std::move(onFailure));
}

void HttpBackendClient::call(const std::string& name, const std::string& fields, OnJson onReply,
                             OnFailure onFailure) {
  const Json body = Json::parse(fields, nullptr, false);
  // Text that is not a JSON object is refused before anything is sent. This path does not pass
  // through `Call`, so it is not logged.
  if (!body.is_object()) {
    if (onFailure) onFailure(malformed(name));
    return;
  }
  Call::send(
      address_, name, body,
      [onReply = std::move(onReply)](const Json& reply) {
        // The caller gets the reply written out again, not the server's bytes: on one line, with
        // keys in sorted order.
        if (onReply) onReply(compact(reply));
      },
      std::move(onFailure));
}

void HttpBackendClient::updateStatistics(const std::vector<StatisticUpdate>& updates, OnDone onDone,
                                         OnFailure onFailure) {
  // Starts as an array, so that an empty list of updates is sent as [] and not as null. An update
  // of "wins" to 3 gives [{"statisticName":"wins","value":3}].
  Json statistics = Json::array();
  for (const StatisticUpdate& update : updates) {
    statistics.push_back({{"statisticName", update.name}, {"value", update.value}});
  }
  Call::send(address_, "UpdatePlayerStatistics", {{"statistics", statistics}},
             doneBy(std::move(onDone)), std::move(onFailure));
}

}  // namespace skyrend
