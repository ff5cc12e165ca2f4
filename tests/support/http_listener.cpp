/*
 * Serves HTTP on the loopback address for tests. One thread accepts connections and gives each its
 * own worker, which reads a single request, stores it under the mutex, asks the handler for a
 * reply, sends that and closes. Handlers can therefore run at the same time on several threads.
 * The waits for the network and the reply's delay are cut into short slices that check stopping_,
 * so that the destructor can join the threads soon.
 */
#include "support/http_listener.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <stdexcept>

namespace skyrend {
namespace {

// The tests' own range of ports, tried in turn, since several tests may listen at once.
constexpr int kFirstPort = 20500;
constexpr int kLastPort = 20999;

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string trim(const std::string& text) {
  // The carriage return counts as blank only at the end, where a header line may still carry one.
  const auto first = text.find_first_not_of(" \t");
  const auto last = text.find_last_not_of(" \t\r");
  return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

}  // namespace

HttpListener::HttpListener(Handler handler) : handler_(std::move(handler)) {
  socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
  const int yes = 1;
  setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The process id spreads the starting points ten ports apart: id 1234 gives 34, so the search
  // starts at 20840. The last start, 20990, still leaves ten ports to try.
  for (int port = kFirstPort + getpid() % 50 * 10; port <= kLastPort; ++port) {
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
      port_ = port;
      break;
    }
  }
  if (!port_ || listen(socket_, 64) != 0) throw std::runtime_error("no port to listen on");
  thread_ = std::thread([this] { serve(); });
}

HttpListener::~HttpListener() {
  stopping_ = true;
  // The accepting thread goes first: once it has ended, nothing adds to workers_, and the loop
  // below can walk it without a lock.
  thread_.join();
  for (std::thread& worker : workers_) worker.join();
  ::close(socket_);
}

std::string HttpListener::address() const { return fmt::format("http://127.0.0.1:{}", port_); }

std::vector<HttpListener::Request> HttpListener::received() const {
  const std::lock_guard lock(mutex_);
  return received_;
}

void HttpListener::serve() {
  while (!stopping_) {
    pollfd waiting{socket_, POLLIN, 0};
    if (::poll(&waiting, 1, 20) <= 0) continue;
    const int connection = accept(socket_, nullptr, nullptr);
    if (connection >= 0) workers_.emplace_back([this, connection] { answer(connection); });
  }
}

void HttpListener::answer(int connection) {
  std::string data;
  char buffer[4096];
  size_t headerEnd = std::string::npos;
  size_t length = 0;
  while (!stopping_) {
    pollfd waiting{connection, POLLIN, 0};
    if (::poll(&waiting, 1, 20) <= 0) continue;
    const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    data.append(buffer, static_cast<size_t>(got));
    // Searches all that has come so far, since the blank line may be split between two reads.
    if (headerEnd == std::string::npos &&
        (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
      const auto at = lower(data.substr(0, headerEnd)).find("content-length:");
      // Lowering the case moves no character, so the position holds in data too; 15 is the length
      // of the name with its colon.
      if (at != std::string::npos) length = std::stoul(data.substr(at + 15));
    }
    // The 4 is the blank line's own bytes: with headerEnd at 60 and a body of 5, the request is
    // whole at 69.
    if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + length) break;
  }
  if (headerEnd == std::string::npos) return static_cast<void>(::close(connection));

  Request request;
  size_t lineEnd = data.find("\r\n");
  const std::string first = data.substr(0, lineEnd);
  request.method = first.substr(0, first.find(' '));
  // Takes what lies between the first and last space: "GET /a?b=1 HTTP/1.1" gives 6 characters
  // from position 4, "/a?b=1".
  request.target =
      first.substr(request.method.size() + 1, first.rfind(' ') - request.method.size() - 1);
  while (lineEnd < headerEnd) {
    const size_t next = data.find("\r\n", lineEnd + 2);
    const std::string line = data.substr(lineEnd + 2, next - lineEnd - 2);
    const auto colon = line.find(':');
    if (colon != std::string::npos) {
      request.headers[lower(line.substr(0, colon))] = trim(line.substr(colon + 1));
    }
    lineEnd = next;
  }
  request.body = data.substr(headerEnd + 4, length);
  {
    // The lock ends before the handler runs, so a slow handler holds up neither received() nor the
    // other workers. Whoever has the reply finds the request already stored.
    const std::lock_guard lock(mutex_);
    received_.push_back(request);
  }
  const Answer reply = handler_(request);
  for (int waited = 0; waited < reply.delayMs && !stopping_; waited += 5) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  const std::string out = fmt::format(
      "HTTP/1.1 {} X\r\nContent-Length: {}\r\nContent-Type: text/plain\r\nConnection: "
      "close\r\n\r\n{}",
      reply.status, reply.body.size(), reply.body);
  ::send(connection, out.data(), out.size(), MSG_NOSIGNAL);
  ::close(connection);
}

}  // namespace skyrend
