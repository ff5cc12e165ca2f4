/*
 * Runs one chat connection as a chain of asynchronous steps on an `io_context` that moves only
 * when `Service` polls it. `Connect` makes a `Link` and starts the chain: resolve, TCP connect,
 * TLS where asked for, WebSocket handshake, then a read that renews itself. Incoming JSON goes
 * through `receive`, which updates the channels and calls the listener; outgoing JSON goes through
 * `send` into the link's queue, which `write` empties one message at a time. `Disconnect` is the
 * common end of failures and of the owner's own wish, and it parks the link in `retired_` because
 * its handlers may still be on the stack.
 */
#include "services/chat/chat_client.h"

#include <openssl/ssl.h>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/device/digest.h"
#include "services/chat/chat_seal.h"
#include "services/http/http.h"

namespace skyrend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Json = nlohmann::json;
using PlainSocket = websocket::stream<beast::tcp_stream>;
using TlsSocket = websocket::stream<asio::ssl::stream<beast::tcp_stream>>;

// Granted to the TCP connect and again to the TLS handshake, not to both together.
constexpr auto kConnectTimeout = std::chrono::seconds(15);

struct Address {
  std::string host;
  std::string port;
  bool secure = false;
};

/// "http://host:port" or "https://host:port", with or without a path after it.
bool parseAddress(const std::string& address, Address& parsed) {
  std::string rest;
  if (address.starts_with("http://")) {
    rest = address.substr(7);
  } else if (address.starts_with("https://")) {
    rest = address.substr(8);
    parsed.secure = true;
  } else {
    return false;
  }
  rest = rest.substr(0, rest.find('/'));
  const std::size_t colon = rest.rfind(':');
  parsed.host = colon == std::string::npos ? rest : rest.substr(0, colon);
  parsed.port =
      colon == std::string::npos ? (parsed.secure ? "443" : "80") : rest.substr(colon + 1);
  return !parsed.host.empty() && !parsed.port.empty();
}

std::string dump(const Json& json) {
  // Player text may hold bytes that are not UTF-8. With `replace` they become the replacement
  // character, where the default handler would throw out of the sending method.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Throws when the value is not a list or an element is not a string; `receive` catches that and
// counts the message as dropped.
std::vector<std::string> texts(const Json& list) {
  std::vector<std::string> out;
  if (!list.is_array()) throw std::invalid_argument("not a list");
  for (const Json& each : list) out.push_back(each.get<std::string>());
  return out;
}

/// The system's certificates, and those of the game's HTTP settings for a private server; the
/// server must show one of them for its own host name.
asio::ssl::context trustingContext() {
  asio::ssl::context context(asio::ssl::context::tls_client);
  // With these versions excluded, TLS 1.2 is the oldest that can be negotiated.
  context.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                      asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                      asio::ssl::context::no_tlsv1_1);
  context.set_default_verify_paths();
  // Adds to the system's certificates rather than replacing them. It throws when the file cannot
  // be loaded, which `Connect` reports as a failure to trust the server.
  if (!Http::settings().caFile.empty()) context.load_verify_file(Http::settings().caFile);
  context.set_verify_mode(asio::ssl::verify_peer);
  return context;
}

}  // namespace

// All that belongs to one connection, so that a reconnect starts with a fresh queue, buffer and
// keys. Pending handlers hold references to this object, so it must stay at one address until its
// `io` has stopped running them.
struct ChatClient::Link {
  using Socket = std::variant<PlainSocket, TlsSocket>;

  // Builds the chosen stream in place. The TLS context is made only for a secure link, and making
  // it may throw.
  explicit Link(bool secure)
      : tls(secure ? std::optional(trustingContext()) : std::nullopt),
        socket(secure ? Socket(std::in_place_type<TlsSocket>, io, *tls)
                      : Socket(std::in_place_type<PlainSocket>, io)) {}

  /// Calls `use` with the WebSocket, whichever stream it runs on.
  template <class Use>
  decltype(auto) with(Use&& use) {
    // `use` is compiled for both stream types, so it must be valid for each and return the same
    // type from both.
    return std::visit([&](auto& each) -> decltype(auto) { return use(each); }, socket);
  }

  // Owned by this link alone, so stopping it silences this connection's handlers and no others.
  // Declared first, it outlives the resolver and socket that use it.
  asio::io_context io;
  tcp::resolver resolver{io};
  std::optional<asio::ssl::context> tls;  ///< before the socket that refers to it
  Socket socket;
  // `async_read` appends to it, so `read` empties it after each message.
  beast::flat_buffer buffer;
  // The front is the message being written while a write runs. A deque keeps its elements in place
  // on `push_back`, so the buffer handed to the socket stays valid as more are queued.
  std::deque<std::string> outgoing;
  // Keys and nonce counters hold for this connection only, hence one seal per link.
  std::unique_ptr<ChatSeal> seal;
  // True once the WebSocket handshake is done; until then messages are only queued.
  bool open = false;
  bool closing = false;
};

namespace {

/// Shakes hands over TLS first when the socket runs on it, proving the server's name.
template <class Done>
void secure(PlainSocket&, const std::string&, Done&& done) {
  done(beast::error_code());
}

// Both overloads take the same arguments, so `Connect` can call `secure` without knowing the
// stream. This one must set the name and the verification before the handshake starts, since the
// handshake uses them.
template <class Done>
void secure(TlsSocket& socket, const std::string& host, Done&& done) {
  auto& stream = socket.next_layer();
  beast::error_code notAnAddress;
  asio::ip::make_address(host, notAnAddress);
  // A name, unlike an address, is told to the server, so that it shows that name's certificate.
  if (notAnAddress) SSL_set_tlsext_host_name(stream.native_handle(), host.c_str());
  stream.set_verify_callback(asio::ssl::host_name_verification(host));
  // Restarts the deadline that the TCP connect was using.
  beast::get_lowest_layer(socket).expires_after(kConnectTimeout);
  stream.async_handshake(asio::ssl::stream_base::client, std::forward<Done>(done));
}

}  // namespace

ChatClient::ChatClient(ChatListener& listener) : listener_(listener) {}

ChatClient::~ChatClient() = default;  // the listener is not told: it may be going too

// True means only that the attempt has begun. Later failures come out of `Service` as
// `OnDisconnected`, some with a `DebugReturn` before it.
bool ChatClient::Connect(const std::string& address, const std::string& session) {
  // Ends the previous connection, if there is one, and tells the listener so before the new
  // attempt begins.
  Disconnect();
  Address target;
  if (!parseAddress(address, target)) {
    listener_.DebugReturn(1, "the chat cannot reach " + address);
    return false;
  }
  try {
    link_ = std::make_unique<Link>(target.secure);
  } catch (const std::exception& failure) {
    listener_.DebugReturn(1, std::string("the chat cannot trust the server: ") + failure.what());
    return false;
  }
  // The handlers below keep this reference. It outlasts a `Disconnect`, which moves the pointer
  // into `retired_` but leaves the object where it is.
  Link& link = *link_;
  link.seal = std::make_unique<ChatSeal>(session);
  link.with([&](auto& socket) {
    // A longer message fails the read, which ends the connection instead of filling memory.
    socket.read_message_max(kLargestMessage);
    // The decorator runs later, when the upgrade request is built, so it holds its own copy of the
    // session.
    socket.set_option(
        websocket::stream_base::decorator([session](websocket::request_type& request) {
          request.set(beast::http::field::authorization, "Bearer " + session);
        }));
  });
  changeState(ChatState::Connecting);
  // Each step starts the next from its handler, and none runs before `Service` polls. `host` is
  // copied from handler to handler because `target` is gone once this method returns.
  link.resolver.async_resolve(
      target.host, target.port,
      [this, &link, host = target.host](beast::error_code failure,
                                        tcp::resolver::results_type found) {
        if (failure) return Disconnect();
        link.with([&](auto& socket) {
          // One deadline covers the attempts on all the endpoints found.
          beast::get_lowest_layer(socket).expires_after(kConnectTimeout);
          beast::get_lowest_layer(socket).async_connect(
              found, [this, &link, &socket, host](beast::error_code failure, const tcp::endpoint&) {
                if (failure) return Disconnect();
                secure(socket, host, [this, &link, &socket, host](beast::error_code failure) {
                  if (failure) {
                    listener_.DebugReturn(
                        1, "the chat's server could not be trusted: " + failure.message());
                    return Disconnect();
                  }
                  // The TCP stream's own timer has to be off before the WebSocket layer's timeouts
                  // take over; left on, it would cut a healthy connection after the 15 seconds.
                  beast::get_lowest_layer(socket).expires_never();
                  socket.set_option(
                      websocket::stream_base::timeout::suggested(beast::role_type::client));
                  // The path is fixed: whatever path the address carried was dropped by
                  // `parseAddress`.
                  socket.async_handshake(host, "/chat", [this, &link](beast::error_code failure) {
                    if (failure) {
                      listener_.DebugReturn(
                          1, "the chat refused the connection: " + failure.message());
                      return Disconnect();
                    }
                    // The socket is usable now, but the state stays Connecting until the server's
                    // "connected" message arrives.
                    link.open = true;
                    read();
                    // Messages sent while connecting have waited in the queue, and `send` started
                    // no write for them as the link was not open.
                    if (!link.outgoing.empty()) write();
                  });
                });
              });
        });
      });
  return true;
}

// Waits for one message, handles it and calls itself again, so just one read is pending on a link.
void ChatClient::read() {
  Link& link = *link_;
  link.with([&](auto& socket) {
    socket.async_read(link.buffer, [this, &link](beast::error_code failure, std::size_t) {
      if (failure) {
        // Other failures lose the connection rather than a message, so they are not counted.
        if (failure == websocket::error::message_too_big) ++dropped_;
        return Disconnect();
      }
      const std::string message = beast::buffers_to_string(link.buffer.data());
      link.buffer.consume(link.buffer.size());
      receive(message);
      // `receive` calls the listener, which may disconnect or even connect anew. The old link is
      // still allocated here, so a new one cannot share its address and the comparison is
      // reliable.
      if (link_.get() == &link) read();
    });
  });
}

// Needs a non-empty queue and no write in progress, as a WebSocket stream takes one write at a
// time. The handler carries on until the queue is empty.
void ChatClient::write() {
  Link& link = *link_;
  link.with([&](auto& socket) {
    socket.text(true);
    socket.async_write(asio::buffer(link.outgoing.front()),
                       [this, &link](beast::error_code failure, std::size_t) {
                         if (failure) return Disconnect();
                         // Removed only now, because the socket was reading from this string until
                         // the write ended.
                         link.outgoing.pop_front();
                         if (!link.outgoing.empty()) write();
                       });
  });
}

void ChatClient::Service() {
  if (link_) {
    // A handler may empty `link_` during the poll, so the poll works on the plain pointer while
    // `retired_` keeps the object alive.
    Link* link = link_.get();
    link->io.poll();
  }
  // No handler is running any more, so the ended links can go, including any that were ended
  // between two calls.
  retired_.clear();
}

void ChatClient::Disconnect() {
  // A second call finds no link, so the listener hears of each ended connection once.
  if (!link_) return;
  // A handler of the link may be the caller: the link goes once the poll that runs it has ended.
  std::unique_ptr<Link> ending = std::move(link_);
  // Closes the TCP socket at once, without a WebSocket closing handshake, which would need further
  // polling.
  ending->with([](auto& socket) {
    beast::error_code ignored;
    beast::get_lowest_layer(socket).socket().close(ignored);
  });
  // Keeps the handlers of the aborted operations from running. They would call `Disconnect` too
  // and could end a newer connection.
  ending->io.stop();
  retired_.push_back(std::move(ending));
  // Subscriptions end with the connection, and the server must confirm them again on the next one.
  // Private channels are kept with their lines.
  publicChannels_.clear();
  changeState(ChatState::Disconnected);
  listener_.OnDisconnected();
}

// Without a link the message is silently discarded. A size of 1 after the push means the queue was
// empty and no write is running, so one is started; a second message makes the size 2 and is left
// to the handler in `write`.
void ChatClient::send(std::string message) {
  if (!link_) return;
  link_->outgoing.push_back(std::move(message));
  if (link_->open && link_->outgoing.size() == 1) write();
}

// May be called while still connecting, as `send` queues it. The channel appears in
// `publicChannels_` only when the server answers "subscribed".
void ChatClient::Subscribe(const std::vector<std::string>& channels, int historyLength) {
  send(dump({{"op", "subscribe"}, {"channels", channels}, {"history", historyLength}}));
}

void ChatClient::Unsubscribe(const std::vector<std::string>& channels) {
  send(dump({{"op", "unsubscribe"}, {"channels", channels}}));
}

bool ChatClient::PublishMessage(const std::string& channel, const std::string& message) {
  // The limit counts bytes, so accented or non-Latin text reaches it with fewer characters.
  if (message.size() > kLongestLine || state_ != ChatState::Connected) return false;
  send(dump({{"op", "publish"}, {"channel", channel}, {"text", message}}));
  return true;
}

bool ChatClient::SendPrivateMessage(const std::string& target, const std::string& message,
                                    bool encrypted) {
  // The state check also guards the use of `link_` below: the state is Connected only while there
  // is a link.
  if (message.size() > kLongestLine || state_ != ChatState::Connected) return false;
  // Fails rather than falling back to sending the line unsealed.
  if (encrypted && !link_->seal->ready()) return false;
  sendPrivate(target, "text", message, ChatSeal::kText, encrypted);
  return true;
}

bool ChatClient::SendPrivateMessage(const std::string& target,
                                    const std::vector<std::uint8_t>& bytes, bool encrypted) {
  if (bytes.size() > kLongestBytes || state_ != ChatState::Connected) return false;
  if (encrypted && !link_->seal->ready()) return false;
  if (encrypted) {
    // The raw bytes go in as they are, since `seal` encodes its result in Base64. Unsealed, they
    // need Base64 here to fit into JSON.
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
  // The kind goes in front of the body, so a text "hi" is sealed as "thi", and `field` is not
  // used: the receiver learns the kind only after opening.
  send(dump(
      {{"op", "private"}, {"to", target}, {"sealed", link_->seal->seal(kind + body, target)}}));
}

void ChatClient::SetOnlineStatus(int status, const std::string& message) {
  send(dump({{"op", "status"}, {"status", status}, {"message", message}}));
}

// Looks among the public channels first; null when neither map has the name. The pointer lasts as
// long as the map's entry, so for a public channel until it is unsubscribed or the connection
// ends.
ChatChannel* ChatClient::TryGetChannel(const std::string& name) {
  auto found = publicChannels_.find(name);
  if (found != publicChannels_.end()) return &found->second;
  found = privateChannels_.find(name);
  return found == privateChannels_.end() ? nullptr : &found->second;
}

void ChatClient::changeState(ChatState state) {
  // The listener hears of changes only, not of a state set again.
  if (state_ == state) return;
  state_ = state;
  listener_.OnChatStateChange(state);
}

/// Everything the server sends is checked for its shape; what is not understood is dropped.
void ChatClient::receive(const std::string& message) {
  // With exceptions off, bad JSON yields a discarded value, on which `at` throws inside the `try`;
  // it is thus counted like any other malformed message.
  const Json parsed = Json::parse(message, nullptr, false);
  try {
    const std::string op = parsed.at("op").get<std::string>();
    if (op == "connected") {
      // Stored before the listener is told, since the names of private channels are built from it.
      userId_ = parsed.at("user").get<std::string>();
      // The server's half of the key exchange; ours goes back before any sealed message can.
      if (parsed.contains("key") && link_ &&
          link_->seal->agree(parsed.at("key").get<std::string>(), true)) {
        send(dump({{"op", "key"}, {"key", link_->seal->publicKey()}}));
      }
      // Comes after the key is queued, so whatever the listener sends from these calls follows it.
      changeState(ChatState::Connected);
      listener_.OnConnected();
    } else if (op == "subscribed") {
      const std::vector<std::string> channels = texts(parsed.at("channels"));
      // A channel that is already held keeps its lines.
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
      // Checked before the first `Add`, so a refused message leaves the channel untouched.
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
        // An opened body needs at least its kind, which `front` reads.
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

// Files the message under the other user, whichever of the two sent it. For the user "ann", her
// own message to "bob" and his answer both land in "ann:bob". Exceptions from here reach the
// handler in `receive`, which counts a drop.
void ChatClient::receivePrivate(const std::string& sender, const std::string& target, char kind,
                                const std::string& body) {
  const std::string other = sender == userId_ ? target : sender;
  const std::string name = userId_ + ":" + other;
  if (kind == ChatSeal::kBytes) {
    // Checked first, so that a refused message creates no channel. Accepted bytes go to the
    // listener only and are not kept in the channel.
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

// Creates the channel on first use; later calls find it and set the same values again.
ChatChannel& ChatClient::privateChannel(const std::string& name) {
  ChatChannel& channel = privateChannels_[name];
  channel.name = name;
  channel.isPrivate = true;
  return channel;
}

}  // namespace skyrend
