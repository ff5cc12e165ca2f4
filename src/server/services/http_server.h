#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace skyrend {

struct ServerRequest {
  std::string method;  ///< "GET", "POST"
  std::string path;    ///< the target up to its "?", still percent-encoded
  std::string query;   ///< the target after its "?"; never logged
  std::string authorization;
  std::string contentType;
  std::string body;
};

struct ServerReply {
  int status = 200;
  std::string contentType = "text/plain; charset=utf-8";
  std::string body;
};

/// One WebSocket connection, as a service writes to it. Safe from any thread.
class SocketPeer {
 public:
  virtual ~SocketPeer() = default;
  /// Queues a text message. A peer that lets too many pile up unread is closed.
  virtual void send(std::shared_ptr<const std::string> text) = 0;
  virtual void close() = 0;
};

/// What a service keeps for one WebSocket connection. Its calls for one connection come one at a
/// time, on the listener's threads.
class SocketSession {
 public:
  virtual ~SocketSession() = default;
  virtual void attached(std::shared_ptr<SocketPeer> peer) = 0;
  virtual void onText(const std::string& text) = 0;
  /// A message beyond the largest that the session reads; the connection closes after it.
  virtual void onOversized() {}
  virtual void onClosed() = 0;
};

/// An HTTP/1.1 listener on threads of its own. Each request goes to the handler on one of those
/// threads, so the handler may block on the database. Every request is logged by its method, its
/// path and its status: never by its query, which carries tokens and passwords.
class HttpServer {
 public:
  using Handler = std::function<ServerReply(const ServerRequest&)>;

  struct Limits {
    std::size_t header = 64 * 1024;  ///< bytes of request line and headers
    std::size_t body = 256 * 1024;   ///< bytes
  };

  /// Answers an upgrade request: a session, or none to refuse it with 401.
  using SocketOpener = std::function<std::shared_ptr<SocketSession>(const ServerRequest&)>;

  HttpServer(Handler handler, Limits limits);
  /// WebSocket upgrades of `path` go to `opener`; before `start`.
  void acceptSockets(std::string path, SocketOpener opener, std::size_t largestMessage);
  ~HttpServer();

  /// Listens on `address`:`port` (0 picks a free port) and returns the port. With a certificate
  /// and its private key (PEM files) it speaks HTTPS. Throws, saying why, if it cannot.
  int start(const std::string& address, int port, int threads, const std::string& certificate = {},
            const std::string& privateKey = {});
  void stop();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace skyrend
