#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "server/services/http_server.h"
#include "server/services/service_context.h"

namespace boost::json {
class object;
}

namespace skyrend {

/// Why the chat dropped a message.
enum class ChatDrop {
  Malformed,   ///< not a JSON object of a known operation
  Oversized,   ///< a text longer than a chat line may be
  NotMember,   ///< a squadron's channel that the sender is not a member of
  NoSuchUser,  ///< a private message to nobody online, or to a name that several players hold
  Count,
};

/// The chat service, over WebSocket on the services' listener at "/chat". A connection is
/// admitted by its backend session; the server names the sender of everything it relays. Each
/// squadron has a channel named by its id, for its members alone, whose lines are kept as its
/// history; players also write to one another privately and tell their status.
///
/// Messages are JSON objects with an "op":
/// - to the server: "subscribe" (channels, history), "unsubscribe" (channels), "publish"
///   (channel, text), "private" (to, and text or bytes in Base64), "status" (status, message);
/// - from the server: "connected" (user), "subscribed" and "unsubscribed" (channels),
///   "messages" (channel, senders, messages), "private" (sender, target, text or bytes), "status"
///   (user, status, message), "error" (error, channel).
class ChatService {
 public:
  static constexpr std::size_t kLongestLine = 500;    ///< bytes of one line's text
  static constexpr std::size_t kLongestBytes = 2048;  ///< of a private message's bytes
  static constexpr int kMostHistory = 100;
  static constexpr std::size_t kLargestMessage = 4096;  ///< bytes of a message to the server

  explicit ChatService(ServiceContext context) : context_(context) {}

  /// The session of an upgrade request, or none when it carries no valid backend session.
  std::shared_ptr<SocketSession> open(const ServerRequest& request);

  std::uint64_t dropped(ChatDrop reason) const {
    return drops_[static_cast<std::size_t>(reason)].load(std::memory_order_relaxed);
  }

 private:
  class User;
  friend class User;

  void receive(User& user, const std::string& text);
  void subscribe(User& user, const boost::json::object& message);
  void unsubscribe(User& user, const boost::json::object& message);
  void publish(User& user, const boost::json::object& message);
  void whisper(User& user, const boost::json::object& message);
  void status(User& user, const boost::json::object& message);
  void leave(User& user);
  void drop(ChatDrop reason) {
    drops_[static_cast<std::size_t>(reason)].fetch_add(1, std::memory_order_relaxed);
  }

  ServiceContext context_;
  std::mutex guard_;
  std::map<std::string, std::set<User*>> channels_;  ///< by channel name
  /// By lower-case display name, in the order they connected. Display names are not unique.
  std::map<std::string, std::vector<User*>> online_;
  std::array<std::atomic<std::uint64_t>, static_cast<std::size_t>(ChatDrop::Count)> drops_{};
};

}  // namespace skyrend
