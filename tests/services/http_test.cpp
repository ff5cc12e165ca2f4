/*
 * Checks the game's HTTP layer against a local listener: what it sends, how it tells a refusal
 * from a lost connection, what it logs and how long a poll holds up a frame. Replies are handed
 * over while frames or Http::poll run and not inside send, so the tests wait in waitFor for their
 * handlers. The session token is set on Http as a whole and goes along with requests sent after
 * that.
 */
#include "services/http/http.h"

#include <chrono>

#include "support/http_listener.h"
#include "support/test.h"

namespace skyrend {
namespace {

using Clock = std::chrono::steady_clock;

/// Runs frames until the condition holds or that much wall time has passed.
bool waitFor(const std::function<bool()>& condition, double seconds = 5) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (!condition()) {
    if (Clock::now() > end) return false;
    Scene::runFrame();
  }
  return true;
}

// Puts method, target and body into the reply, so one string comparison shows that all three
// arrived unchanged.
HttpListener::Answer echo(const HttpListener::Request& request) {
  return {.body = request.method + " " + request.target + " " + request.body};
}

TEST(Http, PostsWithTheSessionAndAnswersInTheFrame) {
  HttpListener server(echo);
  Http::setSessionToken("s3ss10n");
  std::optional<HttpReply> reply;
  Http::send({.method = "POST",
              .url = server.address() + "/backend/GetPlayerData",
              .body = "{}",
              .contentType = "application/json"},
             [&](const HttpReply& got) { reply = got; });
  EXPECT_FALSE(reply);  // never inside send
  ASSERT_TRUE(waitFor([&] { return reply.has_value(); }));
  EXPECT_TRUE(reply->succeeded());
  EXPECT_EQ(reply->body, "POST /backend/GetPlayerData {}");
  const auto sent = server.received().at(0);
  EXPECT_EQ(sent.headers.at("authorization"), "Bearer s3ss10n");
  EXPECT_EQ(sent.headers.at("content-type"), "application/json");
  // A request whose handler has run must no longer be counted.
  EXPECT_EQ(Http::inFlight(), 0);
}

TEST(Http, TellsARefusalFromAnUnreachableServer) {
  HttpListener server(
      [](const auto&) { return HttpListener::Answer{.status = 403, .body = "no"}; });
  std::vector<HttpReply> replies;
  const auto keep = [&](const HttpReply& got) { replies.push_back(got); };
  Http::send({.url = server.address() + "/x.php"}, keep);
  // The two seconds stay below waitFor's five, so even a connection that hangs is reported before
  // the test gives up.
  Http::send({.url = "http://127.0.0.1:1/x.php", .timeout = 2}, keep);
  ASSERT_TRUE(waitFor([&] { return replies.size() == 2; }));
  // The two requests may finish in either order, so the replies are told apart by whether a server
  // was reached.
  const auto refused = replies[0].reached() ? replies[0] : replies[1];
  const auto lost = replies[0].reached() ? replies[1] : replies[0];
  EXPECT_EQ(refused.status, 403);
  EXPECT_FALSE(refused.succeeded());
  EXPECT_EQ(refused.body, "no");
  EXPECT_FALSE(lost.reached());
  EXPECT_FALSE(lost.error.empty());
}

TEST(Http, NeverLogsAQueryOrTheSession) {
  const LogCapture log;
  Http::setSessionToken("t0ken-in-header");
  bool done = false;
  // The token in the header and the one in the query share the start "t0ken", so a single search
  // of the log covers both. The path is still expected there.
  Http::send(
      {.url = "http://127.0.0.1:1/Account.php?access_token=t0ken-in-query&p=pw", .timeout = 2},
      [&](const HttpReply&) { done = true; });
  ASSERT_TRUE(waitFor([&] { return done; }));
  EXPECT_TRUE(log.has("/Account.php"));
  EXPECT_FALSE(log.has("t0ken"));
  EXPECT_FALSE(log.has("pw"));
}

TEST(Http, KeepsTheFrameShortWhileRequestsWait) {
  HttpListener server(
      [](const auto&) { return HttpListener::Answer{.body = "late", .delayMs = 400}; });
  int answered = 0;
  for (int i = 0; i < 10; ++i) {
    Http::send({.url = server.address() + "/slow"},
               [&](const HttpReply& got) { answered += got.body == "late"; });
  }
  double longest = 0;
  ASSERT_TRUE(waitFor([&] {
    const auto start = Clock::now();
    // Polled directly, so that the measured time holds nothing else of a frame.
    Http::poll();
    longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
    return answered == 10;
  }));
  // A poll that waited for the replies would take their 0.4 s; the frame's budget is the bench's.
  EXPECT_LT(longest, 0.2);
}

TEST(Http, CancelledRequestsCallNoHandler) {
  HttpListener server([](const auto&) { return HttpListener::Answer{.delayMs = 100}; });
  bool called = false;
  Http::send({.url = server.address() + "/a"}, [&](const HttpReply&) { called = true; });
  Http::cancelAll();
  EXPECT_EQ(Http::inFlight(), 0);
  // Runs 0.3 s of frames against the listener's 0.1 s delay, so a reply that slipped past the
  // cancelling could still show itself.
  Scene::runFor(0.3f);
  EXPECT_FALSE(called);
}

TEST(Http, EscapesAllButTheUnreservedBytes) {
  // Escaping goes by byte, not by character: é is C3 A9 in UTF-8 and gives two escapes. The slash
  // is escaped too, so a whole path must not be passed through.
  EXPECT_EQ(Http::escape("a b&c=d/é~_.-"), "a%20b%26c%3Dd%2F%C3%A9~_.-");
  // The fragment goes along with the query.
  EXPECT_EQ(Http::withoutQuery("http://h/p.php?token=x#y"), "http://h/p.php");
}

}  // namespace
}  // namespace skyrend
