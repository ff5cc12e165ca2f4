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

  HttpServer(Handler handler, Limits limits);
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
