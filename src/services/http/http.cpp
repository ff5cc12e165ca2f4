/*
 * Forwards the static `Http` calls to the one `HttpClient` that `theSystem` provides, so settings,
 * session token and requests are shared by all callers, and adds two helpers for addresses.
 */
#include "services/http/http.h"

#include <cctype>

#include "services/http/http_client.h"

namespace skyrend {
namespace {

HttpClient& client() { return theSystem<HttpClient>(); }

}  // namespace

Http::Settings& Http::settings() { return client().settings; }
void Http::setSessionToken(std::string token) { client().sessionToken = std::move(token); }
const std::string& Http::sessionToken() { return client().sessionToken; }
void Http::send(HttpRequest request, OnReply onReply) {
  client().send(std::move(request), std::move(onReply));
}
int Http::inFlight() { return client().inFlight(); }
void Http::cancelAll() { client().cancelAll(); }
void Http::poll() { client().poll(); }

std::string Http::escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : text) {
    // `isalnum` must not get a negative value, and the shift below needs 0 to 255. A space, byte
    // 0x20, becomes "%20"; a two-byte UTF-8 letter becomes two such groups.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
      escaped += c;
    } else {
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 15];
    }
  }
  return escaped;
}

// Returns a view into `url`, which must outlive it; without "?" or "#" that is all of it.
std::string_view Http::withoutQuery(std::string_view url) {
  return url.substr(0, url.find_first_of("?#"));
}

}  // namespace skyrend
