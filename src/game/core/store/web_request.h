#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace skyrend {

/// A request to one of the game's web services, which a routine waits for, one check a frame. A
/// refusal by the service counts as a failed request, as a lost connection does.
class WebRequest {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;

  /// Each value is escaped, so that none can add or change a key.
  static WebRequest get(std::string_view address, const Fields& query);
  /// The address as it stands, for the paths whose query begins oddly.
  static WebRequest getAddress(std::string address);
  static WebRequest postForm(std::string address, const Fields& form);
  /// None: what a builder that sends nothing returns.
  WebRequest() = default;

  explicit operator bool() const { return state_ != nullptr; }
  bool isDone() const;
  /// Empty unless the request failed.
  const std::string& error() const;
  /// The reply; empty after a failure.
  const std::string& text() const;
  /// Writes a failure to the log after the subject, as "version check: ...". A service that did
  /// not answer is a warning, told on the terminal once; a game that has no address for the
  /// service, as an offline one has none, is working as it should, so that is only noted; so is
  /// a service that turns away a request sent before the player signed in, as not knowing him.
  void logFailure(std::string_view subject) const;

  static std::string query(const Fields& fields);

 private:
  struct State;
  static WebRequest send(std::string method, std::string address, std::string body);

  std::shared_ptr<State> state_;
};

}  // namespace skyrend
