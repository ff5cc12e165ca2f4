#include "server/support/services_client.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace skyrend {

namespace beast = boost::beast;
namespace http = beast::http;
using tcp = boost::asio::ip::tcp;

ServicesReply ServicesClient::send(const std::string& method, const std::string& target,
                                   const std::string& body, const std::string& contentType) const {
  boost::asio::io_context io;
  beast::tcp_stream stream(io);
  beast::error_code failure;
  stream.connect(
      tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port_)),
      failure);
  if (failure) return {0, failure.message()};
  http::request<http::string_body> request(http::string_to_verb(method), target, 11);
  request.set(http::field::host, "127.0.0.1");
  if (!session_.empty()) request.set(http::field::authorization, "Bearer " + session_);
  if (!contentType.empty()) request.set(http::field::content_type, contentType);
  request.body() = body;
  // Sets the Content-Length from the body, so it has to come after the body is assigned.
  request.prepare_payload();
  // A refused body may be cut short by the server; its answer is still there to read.
  http::write(stream, request, failure);
  beast::flat_buffer buffer;
  http::response_parser<http::string_body> parser;
  // A reply above 16 MiB makes the read fail and so comes back as status 0.
  parser.body_limit(16 * 1024 * 1024);
  // Overwrites whatever error the write left, so only a failed read decides the outcome.
  http::read(stream, buffer, parser, failure);
  if (failure) return {0, failure.message()};
  return {static_cast<int>(parser.get().result_int()), parser.get().body()};
}

ServicesReply ServicesClient::get(const std::string& target) const {
  return send("GET", target, {}, {});
}

ServicesReply ServicesClient::postForm(const std::string& target, const std::string& form) const {
  return send("POST", target, form, "application/x-www-form-urlencoded");
}

ServicesReply ServicesClient::call(const std::string& name,
                                   const boost::json::object& fields) const {
  return send("POST", "/backend/" + name, boost::json::serialize(fields), "application/json");
}

// Throws on any status but 200, and at() throws if the ticket is missing; in both cases the
// earlier session stays in place.
boost::json::object ServicesClient::loginDevice(const std::string& deviceId) {
  const ServicesReply reply =
      call("LoginDeviceID", {{"deviceId", deviceId}, {"createAccount", true}});
  if (reply.status != 200) throw std::runtime_error("login failed: " + reply.body);
  boost::json::object login = reply.json();
  session_ = std::string(login.at("sessionTicket").as_string());
  return login;
}

std::string queryValue(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    // The cast keeps bytes above 127 from reaching isalnum as negative numbers, which would be
    // undefined behaviour.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded += c;
    } else {
      encoded += '%';
      // High half first, then low: a space is 0x20 and becomes %20.
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 15];
    }
  }
  return encoded;
}

}  // namespace skyrend
