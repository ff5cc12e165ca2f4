#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace skyrend {

/// A web server in the test's hands, on a thread of its own: it answers each request with what the
/// handler returns and keeps what it was sent.
class HttpListener {
 public:
  struct Request {
    std::string method;
    std::string target;                          ///< path and query
    std::map<std::string, std::string> headers;  ///< names in lower case
    std::string body;
  };
  struct Answer {
    int status = 200;
    std::string body;
    int delayMs = 0;  ///< before the answer goes out
  };
  using Handler = std::function<Answer(const Request&)>;

  explicit HttpListener(Handler handler);
  ~HttpListener();

  /// "http://127.0.0.1:PORT".
  std::string address() const;
  std::vector<Request> received() const;

 private:
  void serve();
  void answer(int connection);

  Handler handler_;
  int socket_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  mutable std::mutex mutex_;
  std::vector<Request> received_;
  std::vector<std::thread> workers_;
  std::thread thread_;
};

}  // namespace skyrend
