#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace skyrend {

struct HttpRequest {
  std::string method = "GET";  ///< "GET" or "POST"
  std::string url;             ///< absolute, with its query
  std::string body;            ///< of a POST
  std::string contentType = "application/x-www-form-urlencoded";
  double timeout = 30;  ///< s, for the whole exchange
};

struct HttpReply {
  long status = 0;    ///< 0 when no reply came
  std::string body;   ///< as the server sent it
  std::string error;  ///< why no reply came; empty when one did

  bool reached() const { return status != 0; }
  bool succeeded() const { return status >= 200 && status < 300; }
};

/// The game's web client. Requests run beside the game and their handlers are called in the frame,
/// on the main thread, so that no frame ever waits on the network. Every request carries the
/// backend session, once there is one. A query may hold secrets, so no log line shows one.
class Http {
 public:
  using OnReply = std::function<void(const HttpReply&)>;

  struct Settings {
    std::string caFile;  ///< certificates to trust besides the system's, for a private server
  };

  static Settings& settings();
  /// Sent as "Authorization: Bearer" with every later request; empty sends none.
  static void setSessionToken(std::string token);
  static const std::string& sessionToken();

  static void send(HttpRequest request, OnReply onReply);
  /// Requests sent and not yet answered.
  static int inFlight();
  /// Forgets every request in flight without calling its handler.
  static void cancelAll();
  /// Moves the requests on and calls the handlers of those that ended. Each frame does it.
  static void poll();

  /// For a query or a form: every byte but the unreserved ones as %XX.
  static std::string escape(std::string_view text);
  /// The address without its query or fragment, which is what a log line may show.
  static std::string_view withoutQuery(std::string_view url);
};

}  // namespace skyrend
