#pragma once

#include <boost/json.hpp>
#include <string>

namespace skyrend {

struct ServicesReply {
  int status = 0;
  std::string body;

  boost::json::object json() const { return boost::json::parse(body).as_object(); }
};

/// Speaks HTTP to the services as the game does, one connection a request.
class ServicesClient {
 public:
  explicit ServicesClient(int port) : port_(port) {}

  void setSession(std::string token) { session_ = std::move(token); }
  const std::string& session() const { return session_; }

  ServicesReply get(const std::string& target) const;
  ServicesReply postForm(const std::string& target, const std::string& form) const;
  ServicesReply send(const std::string& method, const std::string& target, const std::string& body,
                     const std::string& contentType) const;
  /// A backend call with a JSON body.
  ServicesReply call(const std::string& name, const boost::json::object& fields = {}) const;
  /// Signs in by a device id, creating the account, and keeps the session. Returns the reply.
  boost::json::object loginDevice(const std::string& deviceId);

 private:
  int port_;
  std::string session_;
};

/// Percent-encodes every character but the unreserved ones, as the game does in a query.
std::string queryValue(const std::string& text);

}  // namespace skyrend
