#include "server/services/chat_service.h"

#include <soci/soci.h>

#include <algorithm>
#include <boost/json.hpp>
#include <chrono>

#include "server/services/secrets.h"
#include "server/services/sessions.h"
#include "server/services/squadrons.h"

namespace skyrend {

namespace json = boost::json;

namespace {

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::shared_ptr<const std::string> packed(const json::object& message) {
  return std::make_shared<const std::string>(json::serialize(message));
}

const json::string* textOf(const json::object& message, std::string_view key) {
  const json::value* value = message.if_contains(key);
  return value ? value->if_string() : nullptr;
}

std::int64_t microsecondsNow() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

class ChatService::User final : public SocketSession {
 public:
  User(ChatService& service, std::string playerId, std::string name)
      : service(service), playerId(std::move(playerId)), name(std::move(name)) {}

  void attached(std::shared_ptr<SocketPeer> attachedPeer) override {
    {
      const std::lock_guard<std::mutex> lock(service.guard_);
      peer = attachedPeer;
      service.online_[lowerCase(name)].push_back(this);
    }
    send(packed({{"op", "connected"}, {"user", name}}));
  }
  void onText(const std::string& text) override { service.receive(*this, text); }
  void onOversized() override { service.drop(ChatDrop::Oversized); }
  void onClosed() override { service.leave(*this); }

  void send(std::shared_ptr<const std::string> message) const {
    if (const auto connection = peer.lock()) connection->send(std::move(message));
  }

  ChatService& service;
  const std::string playerId;
  const std::string name;
  /// The connection owns its session, so the session only looks at it: owning it back would keep
  /// both alive after a connection that is torn down without a close. Guarded by the service's
  /// mutex once attached.
  std::weak_ptr<SocketPeer> peer;
  std::set<std::string> channels;  ///< only ever touched on this user's own strand
  int statusCode = 0;
};

std::shared_ptr<SocketSession> ChatService::open(const ServerRequest& request) {
  soci::session sql(context_.database.pool());
  const std::optional<std::string> playerId = Sessions::player(sql, request.authorization);
  if (!playerId) return nullptr;
  // The writer is known by the display name, or before one is set by the registered callsign.
  std::string name;
  std::string callsign;
  soci::indicator registered = soci::i_null;
  sql << "SELECT display_name, callsign FROM players WHERE id = :p", soci::use(*playerId),
      soci::into(name), soci::into(callsign, registered);
  if (name.empty() && registered == soci::i_ok) name = callsign;
  if (name.empty()) name = *playerId;
  return std::make_shared<User>(*this, *playerId, name);
}

void ChatService::receive(User& user, const std::string& text) {
  json::error_code failure;
  json::value parsed = json::parse(text, failure);
  const json::string* op = nullptr;
  if (!failure && parsed.is_object()) op = textOf(parsed.as_object(), "op");
  if (!op) return drop(ChatDrop::Malformed);
  const json::object& message = parsed.as_object();
  try {
    if (*op == "subscribe") return subscribe(user, message);
    if (*op == "unsubscribe") return unsubscribe(user, message);
    if (*op == "publish") return publish(user, message);
    if (*op == "private") return whisper(user, message);
    if (*op == "status") return status(user, message);
  } catch (const std::exception& error) {
    const std::string_view name = *op;
    logWarning("chat: {} from {} failed: {}", name, user.playerId, error.what());
    return;
  }
  drop(ChatDrop::Malformed);
}

void ChatService::subscribe(User& user, const json::object& message) {
  const json::value* asked = message.if_contains("channels");
  if (!asked || !asked->is_array()) return drop(ChatDrop::Malformed);
  const json::value* historyField = message.if_contains("history");
  const int history =
      historyField && historyField->is_int64()
          ? static_cast<int>(std::clamp<std::int64_t>(historyField->as_int64(), 0, kMostHistory))
          : 0;
  soci::session sql(context_.database.pool());
  json::array joined;
  std::vector<json::object> backlog;
  for (const json::value& channel : asked->as_array()) {
    if (!channel.is_string()) return drop(ChatDrop::Malformed);
    const std::string name(channel.as_string());
    if (Squadrons::roleIn(sql, name, user.playerId).empty()) {
      drop(ChatDrop::NotMember);
      user.send(packed({{"op", "error"}, {"error", "NotAMember"}, {"channel", name}}));
      continue;
    }
    {
      const std::lock_guard<std::mutex> lock(guard_);
      channels_[name].insert(&user);
    }
    user.channels.insert(name);
    joined.push_back(json::string(name));
    json::array senders;
    json::array lines;
    soci::rowset<soci::row> rows =
        (sql.prepare << "SELECT sender, text FROM chat_messages WHERE channel = :c "
                        "ORDER BY sent_at DESC, id DESC LIMIT " +
                            std::to_string(history),
         soci::use(name));
    for (const soci::row& row : rows) {
      senders.push_back(json::string(row.get<std::string>(0)));
      lines.push_back(json::string(row.get<std::string>(1)));
    }
    std::reverse(senders.begin(), senders.end());
    std::reverse(lines.begin(), lines.end());
    if (!lines.empty()) {
      backlog.push_back({{"op", "messages"},
                         {"channel", name},
                         {"senders", std::move(senders)},
                         {"messages", std::move(lines)}});
    }
  }
  user.send(packed({{"op", "subscribed"}, {"channels", std::move(joined)}}));
  for (const json::object& earlier : backlog) user.send(packed(earlier));
}

void ChatService::unsubscribe(User& user, const json::object& message) {
  const json::value* asked = message.if_contains("channels");
  if (!asked || !asked->is_array()) return drop(ChatDrop::Malformed);
  json::array left;
  const std::lock_guard<std::mutex> lock(guard_);
  for (const json::value& channel : asked->as_array()) {
    if (!channel.is_string()) continue;
    const std::string name(channel.as_string());
    if (user.channels.erase(name) == 0) continue;
    channels_[name].erase(&user);
    left.push_back(json::string(name));
  }
  user.send(packed({{"op", "unsubscribed"}, {"channels", std::move(left)}}));
}

/// A line to a squadron's channel: kept, then sent to every member who listens, the writer too.
void ChatService::publish(User& user, const json::object& message) {
  const json::string* channel = textOf(message, "channel");
  const json::string* line = textOf(message, "text");
  if (!channel || !line) return drop(ChatDrop::Malformed);
  if (line->size() > kLongestLine) return drop(ChatDrop::Oversized);
  const std::string name(*channel);
  soci::session sql(context_.database.pool());
  // Membership is read again for every line: a member removed since subscribing neither writes
  // nor hears any more, whichever services process removed them.
  const std::set<std::string> members = Squadrons::members(sql, name);
  if (user.channels.count(name) == 0 || members.count(user.playerId) == 0) {
    drop(ChatDrop::NotMember);
    user.send(packed({{"op", "error"}, {"error", "NotAMember"}, {"channel", name}}));
    return;
  }
  const std::string text(*line);
  const std::string id = randomToken().substr(0, 24);
  const std::int64_t now = microsecondsNow();
  sql << "INSERT INTO chat_messages (id, channel, sender, text, sent_at) VALUES (:i, :c, :s, :t, "
         ":n)",
      soci::use(id), soci::use(name), soci::use(user.name), soci::use(text), soci::use(now);
  const auto out = packed({{"op", "messages"},
                           {"channel", name},
                           {"senders", json::array{json::string(user.name)}},
                           {"messages", json::array{json::string(text)}}});
  const auto gone = packed({{"op", "unsubscribed"}, {"channels", json::array{json::string(name)}}});
  const std::lock_guard<std::mutex> lock(guard_);
  const auto listeners = channels_.find(name);
  if (listeners == channels_.end()) return;
  for (auto listener = listeners->second.begin(); listener != listeners->second.end();) {
    if (members.count((*listener)->playerId) > 0) {
      (*listener++)->send(out);
    } else {
      (*listener)->send(gone);
      listener = listeners->second.erase(listener);
    }
  }
}

/// Whether a text is Base64 of at most that many bytes; it is passed on as it came.
bool base64Of(const json::string& text, std::size_t longest) {
  const bool alphabet = std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=';
  });
  return alphabet && text.size() % 4 == 0 && text.size() / 4 * 3 <= longest + 2;
}

void ChatService::whisper(User& user, const json::object& message) {
  const json::string* target = textOf(message, "to");
  const json::string* line = textOf(message, "text");
  const json::string* bytes = textOf(message, "bytes");
  if (!target || (line == nullptr) == (bytes == nullptr)) return drop(ChatDrop::Malformed);
  if (line && line->size() > kLongestLine) return drop(ChatDrop::Oversized);
  if (bytes && !base64Of(*bytes, kLongestBytes)) return drop(ChatDrop::Malformed);
  json::object carried{{"op", "private"}, {"sender", user.name}, {"target", *target}};
  if (line) carried["text"] = *line;
  if (bytes) carried["bytes"] = *bytes;
  const auto out = packed(carried);
  const std::lock_guard<std::mutex> lock(guard_);
  const auto found = online_.find(lowerCase(std::string(*target)));
  if (found == online_.end() || found->second.empty()) {
    drop(ChatDrop::NoSuchUser);
    user.send(packed({{"op", "error"}, {"error", "UserOffline"}, {"channel", *target}}));
    return;
  }
  // A name that two players hold names neither: the line would reach whoever took it last. Of
  // one player's connections, the latest hears.
  const std::vector<User*>& holders = found->second;
  const bool shared = std::any_of(holders.begin(), holders.end(), [&](const User* holder) {
    return holder->playerId != holders.front()->playerId;
  });
  if (shared) {
    drop(ChatDrop::NoSuchUser);
    user.send(packed({{"op", "error"}, {"error", "UserAmbiguous"}, {"channel", *target}}));
    return;
  }
  holders.back()->send(out);
  if (holders.back() != &user) user.send(out);
}

/// Tells everyone who shares a channel with the user.
void ChatService::status(User& user, const json::object& message) {
  const json::value* code = message.if_contains("status");
  const json::string* note = textOf(message, "message");
  if (!code || !code->is_int64() || (note && note->size() > kLongestLine)) {
    return drop(ChatDrop::Malformed);
  }
  user.statusCode = static_cast<int>(code->as_int64());
  const auto out = packed({{"op", "status"},
                           {"user", user.name},
                           {"status", user.statusCode},
                           {"message", note ? *note : json::string()}});
  const std::lock_guard<std::mutex> lock(guard_);
  std::set<const User*> told;
  for (const std::string& channel : user.channels) {
    for (const User* listener : channels_[channel]) {
      if (told.insert(listener).second) listener->send(out);
    }
  }
}

void ChatService::leave(User& user) {
  const std::lock_guard<std::mutex> lock(guard_);
  for (const std::string& channel : user.channels) {
    auto listeners = channels_.find(channel);
    if (listeners == channels_.end()) continue;
    listeners->second.erase(&user);
    if (listeners->second.empty()) channels_.erase(listeners);
  }
  user.channels.clear();
  const auto named = online_.find(lowerCase(user.name));
  if (named != online_.end()) {
    std::erase(named->second, &user);
    if (named->second.empty()) online_.erase(named);
  }
  user.peer.reset();
}

}  // namespace skyrend
