#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace skyrend {

/// One channel as the client holds it: the lines received, each with its sender.
struct ChatChannel {
  std::string name;
  bool isPrivate = false;
  std::vector<std::string> senders;
  std::vector<std::string> messages;

  void Add(const std::string& sender, const std::string& message) {
    senders.push_back(sender);
    messages.push_back(message);
  }
};

enum class ChatState { Disconnected, Connecting, Connected };

/// What a chat client tells its owner, always from inside `Service`, on the caller's thread.
class ChatListener {
 public:
  virtual ~ChatListener() = default;
  virtual void OnDisconnected() = 0;
  virtual void OnConnected() = 0;
  virtual void OnChatStateChange(ChatState state) = 0;
  virtual void OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                             const std::vector<std::string>& messages) = 0;
  /// `channel` is the private channel's name: the own name, ":" and the other user's.
  virtual void OnPrivateMessage(const std::string& sender, const std::string& message,
                                const std::string& channel) = 0;
  /// A private message that carries bytes rather than a line.
  virtual void OnPrivateBytes(const std::string& /*sender*/,
                              const std::vector<std::uint8_t>& /*bytes*/,
                              const std::string& /*channel*/) {}
  virtual void OnSubscribed(const std::vector<std::string>& channels) = 0;
  virtual void OnUnsubscribed(const std::vector<std::string>& channels) = 0;
  virtual void OnStatusUpdate(const std::string& user, int status, const std::string& message) = 0;
  /// 1 error, 2 warning, 3 information.
  virtual void DebugReturn(int level, const std::string& message) = 0;
};

/// The client of the services' chat, over WebSocket. Nothing runs beside the game: `Service`,
/// called once a frame, moves the connection on without waiting and calls the listener. The
/// server knows the user by the backend session and names the sender of every line itself.
class ChatClient {
 public:
  static constexpr int kOnline = 2;
  static constexpr std::size_t kLongestLine = 500;       ///< bytes the server takes in one line
  static constexpr std::size_t kLongestBytes = 2048;     ///< of a private message's bytes
  static constexpr std::size_t kLargestMessage = 65536;  ///< bytes of one message from the server

  explicit ChatClient(ChatListener& listener);
  ~ChatClient();
  ChatClient(const ChatClient&) = delete;
  ChatClient& operator=(const ChatClient&) = delete;

  /// `address` is the services' base, "http://host:port" or "https://host:port"; `session` the
  /// backend session. Over HTTPS the server must prove its name with a certificate that the system
  /// or the HTTP settings' `caFile` trusts. False, saying why through the listener, when the
  /// address is not one that the client can reach.
  bool Connect(const std::string& address, const std::string& session);
  void Service();
  void Disconnect();
  ChatState State() const { return state_; }
  /// The name that the server gave this user.
  const std::string& UserId() const { return userId_; }

  void Subscribe(const std::vector<std::string>& channels, int historyLength);
  void Unsubscribe(const std::vector<std::string>& channels);
  /// A line too long for the server is not sent.
  bool PublishMessage(const std::string& channel, const std::string& message);
  /// Encrypted, the line crosses the network sealed both to the server and from it to the
  /// recipient; the server opens it to pass it on. Not sent when the keys are not agreed yet.
  bool SendPrivateMessage(const std::string& target, const std::string& message,
                          bool encrypted = false);
  /// Bytes beyond the longest are not sent.
  bool SendPrivateMessage(const std::string& target, const std::vector<std::uint8_t>& bytes,
                          bool encrypted = false);
  void SetOnlineStatus(int status, const std::string& message = {});

  ChatChannel* TryGetChannel(const std::string& name);
  std::map<std::string, ChatChannel>& PublicChannels() { return publicChannels_; }
  std::map<std::string, ChatChannel>& PrivateChannels() { return privateChannels_; }
  /// Messages from the server that were dropped because they were malformed or too large, or
  /// sealed bodies that did not open.
  int Dropped() const { return dropped_; }

 private:
  struct Link;

  void send(std::string message);
  void read();
  void write();
  void receive(const std::string& message);
  void sendPrivate(const std::string& target, const char* field, std::string body, char kind,
                   bool encrypted);
  void receivePrivate(const std::string& sender, const std::string& target, char kind,
                      const std::string& body);
  ChatChannel& privateChannel(const std::string& name);
  void changeState(ChatState state);

  ChatListener& listener_;
  std::unique_ptr<Link> link_;
  std::vector<std::unique_ptr<Link>> retired_;  ///< ended links, kept until their poll is over
  ChatState state_ = ChatState::Disconnected;
  std::string userId_;
  std::map<std::string, ChatChannel> publicChannels_;
  std::map<std::string, ChatChannel> privateChannels_;
  int dropped_ = 0;
};

}  // namespace skyrend
