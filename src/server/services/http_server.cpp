#include "server/services/http_server.h"

#include <array>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <optional>
#include <thread>
#include <vector>

#include "engine/base/log.h"

namespace skyrend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
/// HTTPS runs on Asio's own TLS stream, not on Beast's wrapper of it: that wrapper declares its
/// WebSocket teardown as a friend with a constrained template parameter, which Clang 16 takes for
/// a second template beside the definition, so that every WebSocket read and close over it is an
/// ambiguous call. Asio's stream has one teardown, for the plain and the TLS WebSocket alike.
using TlsStream = asio::ssl::stream<beast::tcp_stream>;

constexpr auto kIdleTimeout = std::chrono::seconds(30);
constexpr auto kDrainTimeout = std::chrono::seconds(5);
constexpr std::size_t kMostDrained = 8 * 1024 * 1024;

constexpr int kMalformed = 1000;  // the code of every refusal of the request's form
constexpr int kServerFailed = 2004;

ServerReply plainRefusal(int status, std::string_view name, std::string_view message,
                         int code = kMalformed) {
  return {status, "application/json",
          fmt::format(R"({{"code":{},"error":"{}","errorMessage":"{}"}})", code, name, message)};
}

constexpr std::size_t kMostQueued = 4096;  // messages a peer may leave unread before it is closed

struct Sockets {
  std::string path;
  HttpServer::SocketOpener opener;
  std::size_t largestMessage = 0;
};

/// A connection after its upgrade: reads messages for its session and writes what is queued, one
/// message at a time, on its strand.
template <class Stream>
class WebSocketPeer : public SocketPeer,
                      public std::enable_shared_from_this<WebSocketPeer<Stream>> {
 public:
  WebSocketPeer(Stream stream, std::shared_ptr<SocketSession> session, std::size_t largest)
      : socket_(std::move(stream)), session_(std::move(session)) {
    socket_.read_message_max(largest);
    socket_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
  }

  void start(http::request<http::string_body> upgrade) {
    beast::get_lowest_layer(socket_).expires_never();
    auto request = std::make_shared<http::request<http::string_body>>(std::move(upgrade));
    socket_.async_accept(*request,
                         [self = this->shared_from_this(), request](beast::error_code failure) {
                           if (failure) return self->closed();
                           self->session_->attached(self);
                           self->read();
                         });
  }

  void send(std::shared_ptr<const std::string> text) override {
    asio::post(socket_.get_executor(), [self = this->shared_from_this(), text] {
      if (self->ended_) return;
      if (self->queue_.size() >= kMostQueued) return self->shut();
      self->queue_.push_back(text);
      if (self->queue_.size() == 1) self->write();
    });
  }

  void close() override {
    asio::post(socket_.get_executor(), [self = this->shared_from_this()] { self->shut(); });
  }

 private:
  void read() {
    socket_.async_read(buffer_,
                       [self = this->shared_from_this()](beast::error_code failure, std::size_t) {
                         if (failure == websocket::error::message_too_big) {
                           self->session_->onOversized();
                         }
                         if (failure) return self->closed();
                         if (self->socket_.got_text()) {
                           self->session_->onText(beast::buffers_to_string(self->buffer_.data()));
                         }
                         self->buffer_.consume(self->buffer_.size());
                         self->read();
                       });
  }

  void write() {
    socket_.text(true);
    socket_.async_write(asio::buffer(*queue_.front()),
                        [self = this->shared_from_this()](beast::error_code failure, std::size_t) {
                          if (failure) return self->closed();
                          self->queue_.pop_front();
                          if (!self->queue_.empty()) self->write();
                        });
  }

  void shut() {
    if (ended_) return;
    ended_ = true;
    queue_.clear();
    socket_.async_close(websocket::close_code::normal,
                        [self = this->shared_from_this()](beast::error_code) { self->closed(); });
  }

  void closed() {
    ended_ = true;
    if (!told_) {
      told_ = true;
      session_->onClosed();
    }
  }

  websocket::stream<Stream> socket_;
  std::shared_ptr<SocketSession> session_;
  beast::flat_buffer buffer_;
  std::deque<std::shared_ptr<const std::string>> queue_;
  bool ended_ = false;
  bool told_ = false;
};

/// One client's connection: reads requests one after the other and answers each.
template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
 public:
  Connection(Stream stream, const HttpServer::Handler& handler, HttpServer::Limits limits,
             const Sockets& sockets)
      : stream_(std::move(stream)), handler_(handler), limits_(limits), sockets_(sockets) {}

  void start() {
    if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
      read();
    } else {
      beast::get_lowest_layer(stream_).expires_after(kIdleTimeout);
      stream_.async_handshake(asio::ssl::stream_base::server,
                              [self = this->shared_from_this()](beast::error_code failure) {
                                if (!failure) self->read();
                              });
    }
  }

 private:
  void read() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(limits_.header));
    parser_->body_limit(limits_.body);
    buffer_.max_size(limits_.header + limits_.body);
    beast::get_lowest_layer(stream_).expires_after(kIdleTimeout);
    http::async_read(stream_, buffer_, *parser_,
                     [self = this->shared_from_this()](beast::error_code failure, std::size_t) {
                       self->onRead(failure);
                     });
  }

  void onRead(beast::error_code failure) {
    if (failure == http::error::end_of_stream || failure == beast::error::timeout ||
        failure == asio::error::operation_aborted) {
      close();
      return;
    }
    if (failure == http::error::header_limit) {
      answer(plainRefusal(431, "HeaderTooLarge", "The request's header is too large."), false, 11,
             "-", "-");
      return;
    }
    if (failure == http::error::body_limit) {
      answer(plainRefusal(413, "BodyTooLarge", "The request's body is too large."), false, 11, "-",
             "-");
      return;
    }
    if (failure) {
      if (parser_->is_header_done() || buffer_.size() > 0) {
        answer(plainRefusal(400, "InvalidParams", "The request is malformed."), false, 11, "-",
               "-");
      } else {
        close();
      }
      return;
    }
    const auto started = Clock::now();
    const auto& message = parser_->get();
    ServerRequest request;
    const auto method = message.method_string();
    request.method.assign(method.data(), method.size());
    const std::string_view target = message.target();
    const std::size_t question = target.find('?');
    request.path = std::string(target.substr(0, question));
    if (question != std::string_view::npos)
      request.query = std::string(target.substr(question + 1));
    const auto authorization = message[http::field::authorization];
    request.authorization.assign(authorization.data(), authorization.size());
    const auto contentType = message[http::field::content_type];
    request.contentType.assign(contentType.data(), contentType.size());
    request.body = message.body();
    if (websocket::is_upgrade(message) && sockets_.opener && request.path == sockets_.path) {
      upgrade(request, message.version());
      return;
    }
    ServerReply reply;
    try {
      reply = handler_(request);
    } catch (const std::exception& failure) {
      logWarning("services: {} {} failed: {}", request.method, request.path, failure.what());
      reply = plainRefusal(500, "InternalError", "The server failed; nothing was written.",
                           kServerFailed);
    }
    const double milliseconds =
        std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    logInfo("services: {} {} {} {:.1f} ms", request.method, request.path, reply.status,
            milliseconds);
    answer(std::move(reply), message.keep_alive(), message.version(), {}, {});
  }

  /// Hands the connection to a WebSocket session of the service, or refuses it with 401.
  void upgrade(const ServerRequest& request, unsigned version) {
    std::shared_ptr<SocketSession> session;
    try {
      session = sockets_.opener(request);
    } catch (const std::exception& failure) {
      logWarning("services: upgrade of {} failed: {}", request.path, failure.what());
    }
    if (!session) {
      answer(plainRefusal(401, "NotAuthenticated", "The session is missing or has expired.", 2001),
             false, version, "GET", request.path);
      return;
    }
    logInfo("services: {} {} 101", request.method, request.path);
    std::make_shared<WebSocketPeer<Stream>>(std::move(stream_), std::move(session),
                                            sockets_.largestMessage)
        ->start(parser_->release());
  }

  void answer(ServerReply reply, bool keepAlive, unsigned version, std::string_view method,
              std::string_view path) {
    if (!method.empty()) logInfo("services: {} {} {}", method, path, reply.status);
    auto response = std::make_shared<http::response<http::string_body>>(
        static_cast<http::status>(reply.status), version);
    response->set(http::field::server, "skyrend-server");
    response->set(http::field::content_type, reply.contentType);
    response->body() = std::move(reply.body);
    response->keep_alive(keepAlive);
    response->prepare_payload();
    http::async_write(stream_, *response,
                      [self = this->shared_from_this(), response, keepAlive](
                          beast::error_code failure, std::size_t) {
                        if (failure) {
                          self->close();
                        } else if (!keepAlive) {
                          self->drain();
                        } else {
                          self->read();
                        }
                      });
  }

  /// Reads what the client still sends after the last answer, and drops it, so that closing does
  /// not reset the connection before the client has read that answer.
  void drain() {
    beast::error_code ignored;
    beast::get_lowest_layer(stream_).socket().shutdown(tcp::socket::shutdown_send, ignored);
    beast::get_lowest_layer(stream_).expires_after(kDrainTimeout);
    beast::get_lowest_layer(stream_).async_read_some(
        asio::buffer(discard_),
        [self = this->shared_from_this()](beast::error_code failure, std::size_t length) {
          self->drained_ += length;
          if (!failure && self->drained_ < kMostDrained) self->drain();
        });
  }

  void close() {
    beast::error_code ignored;
    beast::get_lowest_layer(stream_).socket().shutdown(tcp::socket::shutdown_send, ignored);
  }

  Stream stream_;
  const HttpServer::Handler& handler_;
  HttpServer::Limits limits_;
  const Sockets& sockets_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::array<char, 16 * 1024> discard_{};
  std::size_t drained_ = 0;
};

}  // namespace

struct HttpServer::State {
  Handler handler;
  Limits limits;
  Sockets sockets;
  asio::io_context io;
  std::optional<tcp::acceptor> acceptor;
  std::optional<asio::ssl::context> tls;
  std::vector<std::thread> threads;

  void accept() {
    acceptor->async_accept(asio::make_strand(io), [this](beast::error_code failure,
                                                         tcp::socket socket) {
      if (failure) {
        if (failure != asio::error::operation_aborted && acceptor->is_open()) accept();
        return;
      }
      // Each reply is written whole, so there is nothing for the kernel to gather.
      beast::error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);
      beast::tcp_stream stream(std::move(socket));
      if (tls) {
        std::make_shared<Connection<TlsStream>>(TlsStream(std::move(stream), *tls), handler, limits,
                                                sockets)
            ->start();
      } else {
        std::make_shared<Connection<beast::tcp_stream>>(std::move(stream), handler, limits, sockets)
            ->start();
      }
      accept();
    });
  }
};

HttpServer::HttpServer(Handler handler, Limits limits) : state_(std::make_unique<State>()) {
  state_->handler = std::move(handler);
  state_->limits = limits;
}

HttpServer::~HttpServer() { stop(); }

void HttpServer::acceptSockets(std::string path, SocketOpener opener, std::size_t largestMessage) {
  state_->sockets = {std::move(path), std::move(opener), largestMessage};
}

int HttpServer::start(const std::string& address, int port, int threads,
                      const std::string& certificate, const std::string& privateKey) {
  if (!certificate.empty()) {
    state_->tls.emplace(asio::ssl::context::tls_server);
    state_->tls->set_options(asio::ssl::context::default_workarounds |
                             asio::ssl::context::no_sslv2 | asio::ssl::context::no_sslv3 |
                             asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    state_->tls->use_certificate_chain_file(certificate);
    state_->tls->use_private_key_file(privateKey, asio::ssl::context::pem);
  }
  const tcp::endpoint endpoint(asio::ip::make_address(address), static_cast<unsigned short>(port));
  state_->acceptor.emplace(state_->io);
  state_->acceptor->open(endpoint.protocol());
  state_->acceptor->set_option(asio::socket_base::reuse_address(true));
  state_->acceptor->bind(endpoint);
  state_->acceptor->listen(asio::socket_base::max_listen_connections);
  state_->accept();
  for (int i = 0; i < threads; ++i) state_->threads.emplace_back([this] { state_->io.run(); });
  return state_->acceptor->local_endpoint().port();
}

void HttpServer::stop() {
  if (state_->threads.empty()) return;
  asio::post(state_->io, [this] {
    beast::error_code ignored;
    state_->acceptor->close(ignored);
  });
  state_->io.stop();
  for (std::thread& thread : state_->threads) thread.join();
  state_->threads.clear();
}

}  // namespace skyrend
