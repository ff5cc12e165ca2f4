#include "services/chat/chat_client.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <nlohmann/json.hpp>

#include "engine/device/digest.h"
#include "services/chat/chat_seal.h"

namespace skyrend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Json = nlohmann::json;

constexpr auto kConnectTimeout = std::chrono::seconds(15);

struct Address {
  std::string host;
  std::string port;
};

/// "http://host:port", with or without a path after it.
bool parseAddress(const std::string& address, Address& parsed) {
  constexpr std::string_view kScheme = "http://";
  if (!address.starts_with(kScheme)) return false;
  std::string rest = address.substr(kScheme.size());
  rest = rest.substr(0, rest.find('/'));
  const std::size_t colon = rest.rfind(':');
  parsed.host = colon == std::string::npos ? rest : rest.substr(0, colon);
  parsed.port = colon == std::string::npos ? "80" : rest.substr(colon + 1);
  return !parsed.host.empty() && !parsed.port.empty();
}

std::string dump(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::vector<std::string> texts(const Json& list) {
  std::vector<std::string> out;
  if (!list.is_array()) throw std::invalid_argument("not a list");
  for (const Json& each : list) out.push_back(each.get<std::string>());
  return out;
}

}  // namespace

struct ChatClient::Link {
  asio::io_context io;
  tcp::resolver resolver{io};
  websocket::stream<beast::tcp_stream> socket{io};
  beast::flat_buffer buffer;
  std::deque<std::string> outgoing;
  std::unique_ptr<ChatSeal> seal;
  bool open = false;
  bool closing = false;
};

ChatClient::ChatClient(ChatListener& listener) : listener_(listener) {}

ChatClient::~ChatClient() = default;  // the listener is not told: it may be going too

bool ChatClient::Connect(const std::string& address, const std::string& session) {
  Disconnect();
  Address target;
  if (!parseAddress(address, target)) {
    listener_.DebugReturn(1, "the chat cannot reach " + address);
    return false;
  }
  link_ = std::make_unique<Link>();
  Link& link = *link_;
  link.seal = std::make_unique<ChatSeal>(session);
  link.socket.read_message_max(kLargestMessage);
  link.socket.set_option(
      websocket::stream_base::decorator([session](websocket::request_type& request) {
        request.set(beast::http::field::authorization, "Bearer " + session);
      }));
  changeState(ChatState::Connecting);
  link.resolver.async_resolve(
      target.host, target.port,
      [this, &link, host = target.host](beast::error_code failure,
                                        tcp::resolver::results_type found) {
        if (failure) return Disconnect();
        beast::get_lowest_layer(link.socket).expires_after(kConnectTimeout);
        beast::get_lowest_layer(link.socket)
            .async_connect(found, [this, &link, host](beast::error_code failure,
                                                      const tcp::endpoint&) {
              if (failure) return Disconnect();
              beast::get_lowest_layer(link.socket).expires_never();
              link.socket.set_option(
                  websocket::stream_base::timeout::suggested(beast::role_type::client));
              link.socket.async_handshake(host, "/chat", [this, &link](beast::error_code failure) {
                if (failure) {
                  listener_.DebugReturn(1, "the chat refused the connection: " + failure.message());
                  return Disconnect();
                }
                link.open = true;
                link.socket.text(true);
                read();
                if (!link.outgoing.empty()) write();
              });
            });
      });
  return true;
}

void ChatClient::read() {
  Link& link = *link_;
  link.socket.async_read(link.buffer, [this, &link](beast::error_code failure, std::size_t) {
    if (failure) {
      if (failure == websocket::error::message_too_big) ++dropped_;
      return Disconnect();
    }
    const std::string message = beast::buffers_to_string(link.buffer.data());
    link.buffer.consume(link.buffer.size());
    receive(message);
    if (link_.get() == &link) read();
  });
}

void ChatClient::write() {
  Link& link = *link_;
  link.socket.async_write(asio::buffer(link.outgoing.front()),
                          [this, &link](beast::error_code failure, std::size_t) {
                            if (failure) return Disconnect();
                            link.outgoing.pop_front();
                            if (!link.outgoing.empty()) write();
                          });
}

void ChatClient::Service() {
  if (link_) {
    Link* link = link_.get();
    link->io.poll();
  }
  retired_.clear();
}

void ChatClient::Disconnect() {
  if (!link_) return;
  // A handler of the link may be the caller: the link goes once the poll that runs it has ended.
  std::unique_ptr<Link> ending = std::move(link_);
  beast::error_code ignored;
  beast::get_lowest_layer(ending->socket).socket().close(ignored);
  ending->io.stop();
  retired_.push_back(std::move(ending));
  publicChannels_.clear();
  changeState(ChatState::Disconnected);
  listener_.OnDisconnected();
}

void ChatClient::send(std::string message) {
  if (!link_) return;
  link_->outgoing.push_back(std::move(message));
  if (link_->open && link_->outgoing.size() == 1) write();
}

void ChatClient::Subscribe(const std::vector<std::string>& channels, int historyLength) {
  send(dump({{"op", "subscribe"}, {"channels", channels}, {"history", historyLength}}));
}

void ChatClient::Unsubscribe(const std::vector<std::string>& channels) {
  send(dump({{"op", "unsubscribe"}, {"channels", channels}}));
}

bool ChatClient::PublishMessage(const std::string& channel, const std::string& message) {
  if (message.size() > kLongestLine || state_ != ChatState::Connected) return false;
  send(dump({{"op", "publish"}, {"channel", channel}, {"text", message}}));
  return true;
}

bool ChatClient::SendPrivateMessage(const std::string& target, const std::string& message,
                                    bool encrypted) {
  if (message.size() > kLongestLine || state_ != ChatState::Connected) return false;
  if (encrypted && !link_->seal->ready()) return false;
  sendPrivate(target, "text", message, ChatSeal::kText, encrypted);
  return true;
}

bool ChatClient::SendPrivateMessage(const std::string& target,
                                    const std::vector<std::uint8_t>& bytes, bool encrypted) {
  if (bytes.size() > kLongestBytes || state_ != ChatState::Connected) return false;
  if (encrypted && !link_->seal->ready()) return false;
  if (encrypted) {
    sendPrivate(target, "bytes", std::string(bytes.begin(), bytes.end()), ChatSeal::kBytes, true);
  } else {
    sendPrivate(target, "bytes", toBase64(bytes), ChatSeal::kBytes, false);
  }
  return true;
}

/// A sealed body is bound to its recipient, so that the server passes it to no one else.
void ChatClient::sendPrivate(const std::string& target, const char* field, std::string body,
                             char kind, bool encrypted) {
  if (!encrypted) {
    send(dump({{"op", "private"}, {"to", target}, {field, std::move(body)}}));
    return;
  }
  send(dump(
      {{"op", "private"}, {"to", target}, {"sealed", link_->seal->seal(kind + body, target)}}));
}

void ChatClient::SetOnlineStatus(int status, const std::string& message) {
  send(dump({{"op", "status"}, {"status", status}, {"message", message}}));
}

ChatChannel* ChatClient::TryGetChannel(const std::string& name) {
  auto found = publicChannels_.find(name);
  if (found != publicChannels_.end()) return &found->second;
  found = privateChannels_.find(name);
  return found == privateChannels_.end() ? nullptr : &found->second;
}

void ChatClient::changeState(ChatState state) {
  if (state_ == state) return;
  state_ = state;
  listener_.OnChatStateChange(state);
}

/// Everything the server sends is checked for its shape; what is not understood is dropped.
void ChatClient::receive(const std::string& message) {
  const Json parsed = Json::parse(message, nullptr, false);
  try {
    const std::string op = parsed.at("op").get<std::string>();
    if (op == "connected") {
      userId_ = parsed.at("user").get<std::string>();
      // The server's half of the key exchange; ours goes back before any sealed message can.
      if (parsed.contains("key") && link_ &&
          link_->seal->agree(parsed.at("key").get<std::string>(), true)) {
        send(dump({{"op", "key"}, {"key", link_->seal->publicKey()}}));
      }
      changeState(ChatState::Connected);
      listener_.OnConnected();
    } else if (op == "subscribed") {
      const std::vector<std::string> channels = texts(parsed.at("channels"));
      for (const std::string& name : channels) publicChannels_[name].name = name;
      listener_.OnSubscribed(channels);
    } else if (op == "unsubscribed") {
      const std::vector<std::string> channels = texts(parsed.at("channels"));
      for (const std::string& name : channels) publicChannels_.erase(name);
      listener_.OnUnsubscribed(channels);
    } else if (op == "messages") {
      const std::string channel = parsed.at("channel").get<std::string>();
      const std::vector<std::string> senders = texts(parsed.at("senders"));
      const std::vector<std::string> lines = texts(parsed.at("messages"));
      if (senders.size() != lines.size()) throw std::invalid_argument("unpaired lines");
      const auto found = publicChannels_.find(channel);
      if (found == publicChannels_.end()) throw std::invalid_argument("not subscribed");
      for (std::size_t i = 0; i < lines.size(); ++i) found->second.Add(senders[i], lines[i]);
      listener_.OnGetMessages(channel, senders, lines);
    } else if (op == "private") {
      const std::string sender = parsed.at("sender").get<std::string>();
      const std::string target = parsed.at("target").get<std::string>();
      if (parsed.contains("sealed")) {
        // Bound to both names, as the server sealed it for this connection alone.
        const std::optional<std::string> body =
            link_
                ? link_->seal->open(parsed.at("sealed").get<std::string>(), sender + '\0' + target)
                : std::nullopt;
        if (!body || body->empty()) throw std::invalid_argument("not sealed for this connection");
        receivePrivate(sender, target, body->front(), body->substr(1));
      } else if (parsed.contains("bytes")) {
        const auto bytes = fromBase64(parsed.at("bytes").get<std::string>());
        if (!bytes) throw std::invalid_argument("bad bytes");
        receivePrivate(sender, target, ChatSeal::kBytes, std::string(bytes->begin(), bytes->end()));
      } else {
        receivePrivate(sender, target, ChatSeal::kText, parsed.at("text").get<std::string>());
      }
    } else if (op == "status") {
      listener_.OnStatusUpdate(parsed.at("user").get<std::string>(), parsed.at("status").get<int>(),
                               parsed.value("message", std::string()));
    } else if (op == "error") {
      listener_.DebugReturn(2, "chat: " + parsed.value("error", std::string()) + " " +
                                   parsed.value("channel", std::string()));
    } else {
      ++dropped_;
    }
  } catch (const std::exception&) {
    ++dropped_;
  }
}

void ChatClient::receivePrivate(const std::string& sender, const std::string& target, char kind,
                                const std::string& body) {
  const std::string other = sender == userId_ ? target : sender;
  const std::string name = userId_ + ":" + other;
  if (kind == ChatSeal::kBytes) {
    if (body.size() > kLongestBytes) throw std::invalid_argument("too many bytes");
    ChatChannel& channel = privateChannel(name);
    listener_.OnPrivateBytes(sender, std::vector<std::uint8_t>(body.begin(), body.end()),
                             channel.name);
  } else if (kind == ChatSeal::kText) {
    ChatChannel& channel = privateChannel(name);
    channel.Add(sender, body);
    listener_.OnPrivateMessage(sender, body, name);
  } else {
    throw std::invalid_argument("unknown body");
  }
}

ChatChannel& ChatClient::privateChannel(const std::string& name) {
  ChatChannel& channel = privateChannels_[name];
  channel.name = name;
  channel.isPrivate = true;
  return channel;
}

}  // namespace skyrend
