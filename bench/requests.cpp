// What the game's web requests cost the frame that they run beside.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "benches.h"
#include "budget.h"
#include "engine/core.h"
#include "measuring.h"
#include "services/http/http.h"

namespace skyrend {
namespace {

constexpr Budget kFrameWithRequests{"menu frame, more with 10 requests in flight", 0.1, "ms"};
constexpr int kRequests = 10;
constexpr int kFrames = 600;
constexpr int kPort = 20990;  // of the benches' own

double meanFrameMs() {
  std::vector<double> samples;
  for (int i = 0; i < kFrames; ++i) {
    const Stopwatch watch;
    Scene::runFrame();
    samples.push_back(watch.wall() * 1000);
  }
  return mean(samples);
}

// A listener that takes the connections and never answers keeps the requests in flight.
double extraFrameMs() {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(kPort);
  if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(socket, kRequests) != 0) {
    throw std::runtime_error("the bench's port is taken");
  }
  Scene::load("MainUI");
  Scene::settle();
  Scene::runFor(1);
  const double alone = meanFrameMs();
  for (int i = 0; i < kRequests; ++i) {
    Http::send({.url = fmt::format("http://127.0.0.1:{}/slow.php?n={}", kPort, i), .timeout = 60},
               nullptr);
  }
  const double beside = meanFrameMs();
  const int inFlight = Http::inFlight();
  Http::cancelAll();
  ::close(socket);
  return inFlight == kRequests ? beside - alone : 1e9;
}

}  // namespace

void benchRequests() { kFrameWithRequests.report(apart(extraFrameMs)); }

}  // namespace skyrend
