// A synthetic player for trials of the rooms role over a faulty network: it flies a known circle,
// streams its state, numbers its reliable calls, and reports what it heard of the others as one
// line of JSON: the calls that were lost, repeated or out of order, the ages of state updates,
// and how far its copy of each other vehicle strayed from where that vehicle really was.

#include <CLI/CLI.hpp>
#include <chrono>
#include <thread>

#include "engine/core.h"
#include "server/tickets/ticket.h"
#include "services/realtime/enet_transport.h"
#include "services/realtime/room_protocol.h"
#include "services/realtime/wire.h"

namespace skyrend {
namespace {

using room_protocol::EventKind;

constexpr double kStateRate = 5;  // a second, as the realtime client streams
constexpr double kCallRate = 4;
constexpr float kRadius = 2000;     // m
constexpr float kSpeed = 120;       // m/s
constexpr double kSteadyAfter = 3;  // s before strays count: the first states are on their way

/// Where the vehicle of `actor` is at server time `t`: each flies its own circle.
Vec3 path(int actor, double t) {
  // In radians: 120 / 2000 is 0.06 a second, a lap in about 105 s. Only the actor and the server
  // time go in, so each probe can work out where the others really are without asking them.
  const double angle = t * kSpeed / kRadius + actor;
  // Centres 5000 m apart with a radius of 2000 leave 1000 m between neighbouring circles.
  const Vec3 centre{static_cast<float>(actor) * 5000, 1500, 0};
  return centre + Vec3{kRadius * static_cast<float>(std::cos(angle)), 0,
                       kRadius * static_cast<float>(std::sin(angle))};
}

Vec3 velocity(int actor, double t) {
  // The derivative of path(). Both must change together, or the copies would stray even over a
  // perfect network.
  const double angle = t * kSpeed / kRadius + actor;
  return Vec3{-static_cast<float>(std::sin(angle)), 0, static_cast<float>(std::cos(angle))} *
         kSpeed;
}

int viewOf(int actor) { return room_protocol::kActorSpan + actor; }

// What was heard from one other player. Calls are numbered from 0, so -1 means none yet.
struct Other {
  int firstCall = -1;
  int lastCall = -1;
  int lastSent = -1;  ///< as its final call says
  int received = 0;
  int repeatedOrLate = 0;
  int gaps = 0;
  std::optional<Values> state;  ///< position, velocity
  double stateSentAt = 0;
};

// The callbacks are driven by transport.poll(probe); run() watches the plain fields they set to
// learn how far the connection has got.
class Probe final : public TransportListener {
 public:
  EnetTransport transport;
  // Once set, it ends the waits and the flight early.
  std::optional<DisconnectCause> cause;
  bool isConnected = false;
  bool ready = false;
  std::optional<int> refused;
  int actor = 0;
  std::map<int, Other> others;
  std::vector<double> ages;
  double worstStray = 0;

  explicit Probe(const std::string& server) : transport({.server = server}) {}

  void measureStrays(double now, bool steady) {
    for (auto& [number, other] : others) {
      if (!other.state || !steady) continue;
      const Vec3 position = *(*other.state)[0].exactly<Vec3>();
      const Vec3 moving = *(*other.state)[2].exactly<Vec3>();
      // Carries the last state on in a straight line, as a copy of the vehicle would move. The
      // circle bends away by about 3.6 m/s² times the age squared: 0.14 m for a state 0.2 s old,
      // 3.6 m after a whole second. Late or lost states therefore show as a larger stray.
      const Vec3 copy = position + moving * static_cast<float>(now - other.stateSentAt);
      worstStray = std::max(worstStray, static_cast<double>(length(copy - path(number, now))));
    }
  }

 private:
  void connected() override { isConnected = true; }
  void disconnected(DisconnectCause why) override {
    isConnected = false;
    cause = why;
  }
  void roomsListed(std::vector<Room>) override {}
  void roomEntered(Room, int localActor) override { actor = localActor; }
  void roomReady() override { ready = true; }
  void roomRefused(bool, int code, const std::string&) override { refused = code; }
  // The lookup creates the entry, so others.size() counts a player who has sent nothing yet.
  void playerJoined(int number, const std::string&, bool) override { others[number]; }
  // The entry stays, so the calls of a player who left still count in the report.
  void playerLeft(int) override {}
  void propertiesChanged(int, const Properties&) override {}
  void roomChanged(const RoomFlags&) override {}

  void received(int sender, std::span<const std::uint8_t> bytes) override {
    const auto event = decodeFromWire(bytes, WirePlayers::Numbers);
    if (!event || event->empty()) return;
    Other& other = others[sender];
    const int kind = *event->front().exactly<int>();
    if (kind == static_cast<int>(EventKind::State)) {
      const double sentAt = *(*event)[2].exactly<double>();
      // Both times are on the server's clock, which makes the difference the delay from the sender
      // to here.
      ages.push_back(transport.serverTime() - sentAt);
      // Unreliable states may overtake each other. If the one sent at 10.4 arrives before that of
      // 10.2, the latter still adds its age but must not put the vehicle back.
      if (sentAt > other.stateSentAt) {
        other.state = *(*event)[3].exactly<Values>();
        other.stateSentAt = sentAt;
      }
    } else if (kind == static_cast<int>(EventKind::Call)) {
      const std::string& name = *(*event)[2].exactly<std::string>();
      const int number = *(*(*event)[3].exactly<Values>())[0].exactly<int>();
      // The closing call carries the number of the last real one and returns before the counting,
      // as it is not part of the sequence.
      if (name == "RPC_Done") {
        other.lastSent = number;
        return;
      }
      ++other.received;
      // The numbers 0, 1, 3, 2 give four received, a gap at the 3 and one late at the 2. The
      // maximum keeps lastCall at 3, so that a late call does not make the next one look like a
      // gap.
      if (other.firstCall < 0) other.firstCall = number;
      if (other.lastCall >= 0 && number <= other.lastCall) ++other.repeatedOrLate;
      if (other.lastCall >= 0 && number > other.lastCall + 1) ++other.gaps;
      other.lastCall = std::max(other.lastCall, number);
    }
  }
};

// Takes a copy, as it sorts. Five values with a share of 0.5 give index 2, the middle one; the
// minimum keeps a share of 1 on the last value.
double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[std::min(values.size() - 1, static_cast<std::size_t>(share * values.size()))];
}

int run(int argc, char** argv) {
  std::string server;
  std::string keyPath;
  std::string user;
  int players = 2;
  double seconds = 30;
  bool create = false;
  CLI::App app("A synthetic player for trials of the room server.");
  app.add_option("--server", server, "HOST:PORT")->required();
  app.add_option("--key", keyPath, "The server's ticket key, to sign this player's ticket")
      ->required();
  app.add_option("--user", user)->required();
  app.add_option("--players", players, "How many to wait for before flying");
  app.add_option("--seconds", seconds, "Of flight");
  app.add_flag("--create", create, "Make the room instead of joining it");
  CLI11_PARSE(app, argc, argv);

  Log::setThreshold(LogLevel::Error);
  const TicketKey key = TicketKey::loadOrCreate(keyPath);
  Probe probe(server);
  // Polls until `done` holds, the time is up or the connection is lost, and tells whether `done`
  // holds at the end. The transport needs this regular polling to deliver its callbacks.
  const auto pollFor = [&](double limit, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    while (!done() && std::chrono::steady_clock::now() < end && !probe.cause) {
      probe.transport.poll(probe);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  };
  probe.transport.connect(
      {"eu", "trial", user, user, false, key.sign({user, user, "", std::time(nullptr) + 3600})});
  if (!pollFor(20, [&] { return probe.isConnected; })) throw std::runtime_error("cannot connect");
  // A joiner may start before the room has been made, so a refusal is followed by another try half
  // a second later, up to 40 in all.
  for (int attempt = 0; !probe.ready && attempt < 40; ++attempt) {
    // A refusal left from the last try would end the wait below at once.
    probe.refused.reset();
    if (create) {
      probe.transport.createRoom({.name = "trial", .maxPlayers = 24});
    } else {
      probe.transport.joinRoom("trial", "");
    }
    pollFor(10, [&] { return probe.ready || probe.refused.has_value(); });
    if (!probe.ready) std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  if (!probe.ready) throw std::runtime_error("cannot enter the room");
  // Announces the vehicle under the view number that the states and calls below refer to.
  probe.transport.send(Transport::kOthers,
                       encodeForWire({EventKind::Instantiate, "Vehicle", Vec3{}, Quat{1, 0, 0, 0},
                                      Values{}, false, viewOf(probe.actor)}),
                       Delivery::Reliable, 0);
  // `players` includes this one. The result is not looked at: after 60 s it flies with whoever has
  // come.
  pollFor(60, [&] { return static_cast<int>(probe.others.size()) >= players - 1; });

  const double start = probe.transport.serverTime();
  double nextState = start;
  double nextCall = start;
  int calls = 0;
  while (probe.transport.serverTime() < start + seconds && !probe.cause) {
    const double now = probe.transport.serverTime();
    if (now >= nextState) {
      // Adds to the due time instead of to `now`, so that a late round of the loop does not lower
      // the rate; after a stall one state goes out a round until it has caught up.
      nextState += 1 / kStateRate;
      const Values state{path(probe.actor, now), Quat{1, 0, 0, 0}, velocity(probe.actor, now)};
      probe.transport.send(Transport::kOthers,
                           encodeForWire({EventKind::State, viewOf(probe.actor), now, state}),
                           Delivery::Unreliable, 0);
    }
    if (now >= nextCall) {
      nextCall += 1 / kCallRate;
      probe.transport.send(
          Transport::kOthers,
          encodeForWire({EventKind::Call, viewOf(probe.actor), "RPC_Seq", Values{calls++}}),
          Delivery::Reliable, 0);
    }
    probe.transport.poll(probe);
    // Measured in each round, not just when a state arrives, so that the stray keeps growing while
    // states are missing.
    probe.measureStrays(now, now > start + kSteadyAfter);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  probe.transport.send(
      Transport::kOthers,
      encodeForWire({EventKind::Call, viewOf(probe.actor), "RPC_Done", Values{calls - 1}}),
      Delivery::Reliable, 0);
  // Everyone's last calls are still on their way.
  pollFor(15, [&] {
    // With no others this holds at once; a player whose closing call never comes costs the full 15
    // s.
    return std::ranges::all_of(probe.others,
                               [](const auto& other) { return other.second.lastSent >= 0; });
  });
  // Never done, so it polls for a whole second more: the others may still be waiting for this
  // player's closing call.
  pollFor(1, [] { return false; });

  int lost = 0, repeatedOrLate = 0, missingStart = 0;
  for (const auto& [number, other] : probe.others) {
    repeatedOrLate += other.repeatedOrLate;
    // A first number above 0 means that the beginning of the sequence was not heard.
    missingStart += other.firstCall > 0 ? 1 : 0;
    // A last number of 119 means 120 calls were sent; 118 received make 2 lost. Without a closing
    // call the total is unknown and the player counts as one loss.
    lost += other.lastSent < 0 ? 1 : other.lastSent + 1 - other.received;
  }
  fmt::print(
      "{{\"user\": \"{}\", \"actor\": {}, \"others\": {}, \"sent\": {}, \"lost\": {}, "
      "\"repeated_or_late\": {}, \"late_start\": {}, \"states\": {}, \"age_p50\": {:.3f}, "
      "\"age_p99\": {:.3f}, \"worst_stray\": {:.1f}, \"disconnected\": {}}}\n",
      user, probe.actor, probe.others.size(), calls, lost, repeatedOrLate, missingStart,
      probe.ages.size(), percentile(probe.ages, 0.5), percentile(probe.ages, 0.99),
      probe.worstStray, probe.cause.has_value());
  // Losses and strays do not change the status; whoever runs the trial has to judge them from the
  // JSON.
  return 0;
}

}  // namespace
}  // namespace skyrend

int main(int argc, char** argv) {
  try {
    return skyrend::run(argc, argv);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "skyrend-room-probe: {}\n", failure.what());
    return 1;
  }
}
