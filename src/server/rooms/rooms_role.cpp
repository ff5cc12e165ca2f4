#include "server/rooms/rooms_role.h"

#include <enet/enet.h>
#include <pthread.h>
#include <sodium.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/base/log.h"
#include "services/realtime/wire.h"

namespace skyrend {

using namespace room_protocol;

namespace {

constexpr double kTickInterval = 0.1;       // s
constexpr double kDropReportInterval = 60;  // s between lines that say what was dropped
constexpr double kRoomsLookInterval = 0.5;  // s between two looks at whether the rooms changed
/// A room's players stream at phases of their own, and sent as they came, each state update would
/// cost every listener a datagram of its own; so they wait `kStateWaitMs` for others to share it.
/// An update carries the time at which it was sent, from which the listener places the vehicle,
/// so the wait moves nothing. It is half the interval of the send rate that the game sets for its
/// clients.
constexpr double kStateWait = RoomsRole::kStateWaitMs / 1000.0;  // s
/// What ENet adds to a datagram, and to each unreliable message in it, beside room for an
/// acknowledgement or two that may share the datagram.
constexpr std::size_t kDatagramHeader = 4 + 16;
constexpr std::size_t kUnreliableHeader = 8;
/// A message of held updates before its first: the list and its op.
constexpr std::size_t kHeldHeader = WireList::kEmptySize + WireList::kIntSize;

void initialiseEnet() {
  static const bool initialised = [] {
    if (enet_initialize() != 0) throw std::runtime_error("ENet cannot start");
    return true;
  }();
  (void)initialised;
}

std::uint32_t flagsOf(int channel, std::size_t size) {
  if (channel == kReliableChannel) return ENET_PACKET_FLAG_RELIABLE;
  return size > 1200 ? ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT : 0;
}

/// A name for this run of the process, which its reports carry.
std::string newProcessName() {
  if (sodium_init() < 0) throw std::runtime_error("the cryptography library cannot start");
  std::array<unsigned char, 16> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  std::string hex(bytes.size() * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
  hex.pop_back();
  return hex;
}

std::int64_t unixMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

/// ENet drops more and more unreliable packets while it sees loss; a state update dropped on
/// purpose is as stale as a lost one, and far more frequent. Both ends of the link keep them all.
void keepEveryUpdate(ENetPeer* peer) {
  enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                               ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

}  // namespace

struct RoomsRole::State final : RoomOutbox {
  State(const ServerSettings& settings, const TicketKey& tickets, DeliverReport deliver)
      : settings(settings),
        tickets(tickets),
        server({.regions = settings.regions}, tickets, *this),
        deliver(std::move(deliver)) {}

  /// A peer's link, and the state updates that wait to go to it in one message.
  struct Link {
    ENetPeer* peer = nullptr;
    WireList held;
    double heldSince = 0;
    bool listed = false;  ///< in `waitingLinks`
  };

  void send(const std::vector<int>& to, int channel, const Bytes& message) override {
    ENetPacket* packet =
        enet_packet_create(message.data(), message.size(), flagsOf(channel, message.size()));
    for (const int id : to) {
      const auto found = links.find(id);
      if (found == links.end()) continue;
      // After what waits for it, which shares its datagram.
      release(found->second);
      enet_peer_send(found->second.peer, static_cast<enet_uint8>(channel), packet);
      queued = true;
    }
    if (packet->referenceCount == 0) enet_packet_destroy(packet);
  }

  void sendUnreliable(const std::vector<int>& to, int sender, const Bytes& event) override {
    // Encoded once, and copied whole into each listener's message.
    entry.clear();
    entry.add(sender);
    entry.add(event);
    const std::size_t size = entry.bytes().size() - WireList::kEmptySize;
    std::vector<int> alone;  ///< those to whom it goes by itself, too large to share a datagram
    for (const int id : to) {
      const auto found = links.find(id);
      if (found == links.end()) continue;
      Link& link = found->second;
      const std::size_t room = roomIn(link);
      if (heldMessage(kHeldHeader + size) > room) {
        alone.push_back(id);
        continue;
      }
      if (heldMessage(link.held.bytes().size() + size) > room) release(link);
      if (link.held.entries() == 0) {
        link.held.add(static_cast<int>(Op::RelayedStates));
        link.heldSince = tickTime;
        if (!std::exchange(link.listed, true)) waitingLinks.push_back(id);
      }
      link.held.add(entry);
      // A datagram's worth goes at once: to wait longer would save it nothing.
      if (heldMessage(link.held.bytes().size() + size) > room) release(link);
    }
    if (!alone.empty()) {
      send(alone, kUnreliableChannel, encodeForWire({Op::Relayed, sender, event}));
    }
  }

  /// What a held message of that many bytes takes of a datagram.
  static std::size_t heldMessage(std::size_t bytes) { return bytes + kUnreliableHeader; }
  /// The datagram's room for messages on this link.
  static std::size_t roomIn(const Link& link) { return link.peer->mtu - kDatagramHeader; }

  /// Hands ENet the updates that wait for the link, as one message.
  void release(Link& link) {
    if (link.held.entries() == 0) return;
    const Bytes& message = link.held.bytes();
    ENetPacket* packet = enet_packet_create(message.data(), message.size(), 0);
    if (enet_peer_send(link.peer, kUnreliableChannel, packet) != 0) enet_packet_destroy(packet);
    link.held.clear();
    queued = true;
  }

  /// What has waited its time goes.
  void releaseDue() {
    const double due = tickTime - kStateWait;
    std::erase_if(waitingLinks, [&](int id) {
      const auto found = links.find(id);
      if (found == links.end()) return true;
      Link& link = found->second;
      if (link.held.entries() > 0 && link.heldSince > due) return false;
      release(link);
      link.listed = false;
      return true;
    });
  }

  /// When the first of the updates that wait should go, a tick early: the wait ends on a tick.
  double firstReleaseDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const int id : waitingLinks) {
      const auto found = links.find(id);
      if (found != links.end() && found->second.held.entries() > 0) {
        due = std::min(due, found->second.heldSince + kStateWait);
      }
    }
    return due - kServiceIntervalMs / 1000.0;
  }

  void disconnect(int id) override {
    queued = true;
    const auto found = links.find(id);
    if (found == links.end()) return;
    release(found->second);
    enet_peer_disconnect_later(found->second.peer, 0);
  }

  void gone(int id) {
    const auto found = links.find(id);
    if (found == links.end()) return;
    links.erase(found);
    server.disconnected(id);
  }

  double now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  }

  void handle(const ENetEvent& event) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: {
        const int id = ++peersMade;
        event.peer->data = reinterpret_cast<void*>(static_cast<std::intptr_t>(id));
        enet_peer_timeout(event.peer, 0, kSilenceLimitMs, kSilenceLimitMs);
        enet_peer_ping_interval(event.peer, kLinkPingMs);
        keepEveryUpdate(event.peer);
        links[id].peer = event.peer;
        server.connected(id);
        break;
      }
      case ENET_EVENT_TYPE_RECEIVE: {
        const auto id = static_cast<int>(reinterpret_cast<std::intptr_t>(event.peer->data));
        server.received(id, event.channelID, {event.packet->data, event.packet->dataLength},
                        tickTime, tickUnixTime);
        enet_packet_destroy(event.packet);
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT:
        gone(static_cast<int>(reinterpret_cast<std::intptr_t>(event.peer->data)));
        break;
      case ENET_EVENT_TYPE_NONE: break;
    }
  }

  /// ENet's own timeout backs off until it can take far longer than the limit; this does not.
  void dropSilentPeers() {
    const enet_uint32 time = enet_time_get();
    for (auto it = links.begin(); it != links.end();) {
      const int id = it->first;
      ENetPeer* peer = (it++)->second.peer;
      if (static_cast<int>(time - peer->lastReceiveTime) <= kSilenceLimitMs) continue;
      enet_peer_reset(peer);
      gone(id);
    }
  }

  /// A line a minute at most, and only when something was dropped since the last.
  void reportDrops() {
    if (now() < nextDropReport) return;
    nextDropReport = now() + kDropReportInterval;
    std::string text = server.dropped().describe();
    if (text != lastDropReport && !text.empty()) logWarning("dropped so far: {}", text);
    lastDropReport = std::move(text);
  }

  /// Hands the reporting thread a report when the rooms changed or the last one grows old; a
  /// report that it has not sent yet gives way to the newer one.
  void reportRooms(bool changedOnly) {
    if (!deliver) return;
    std::vector<LiveRoom> rooms = server.liveRooms();
    if (changedOnly && rooms == lastRooms) return;
    lastReportAt = now();
    sent = std::max(sent + 1, unixMilliseconds());
    RoomsReport report{.process = processName, .sent = sent, .rooms = rooms};
    lastRooms = std::move(rooms);
    {
      const std::lock_guard lock(reportLock);
      pendingReport = report.encode();
    }
    reportReady.notify_one();
  }

  void sendReports() {
    pthread_setname_np(pthread_self(), "rooms-report");
    bool failing = false;
    std::unique_lock lock(reportLock);
    for (;;) {
      reportReady.wait(lock, [&] { return pendingReport || reportingStops; });
      if (!pendingReport) return;
      const std::string report = std::move(*pendingReport);
      pendingReport.reset();
      lock.unlock();
      try {
        deliver(report, tickets.tagReport(report));
        if (std::exchange(failing, false)) logInfo("the services take the rooms' reports again");
      } catch (const std::exception& failure) {
        if (!std::exchange(failing, true)) {
          logWarning("the services did not take the rooms' report: {}", failure.what());
        }
      }
      lock.lock();
    }
  }

  /// Nothing of ENet's is on its way or waiting to go: no datagram is owed a resend or an
  /// acknowledgement, and no peer is between connected and gone. Only then may the thread wait on
  /// the socket: ENet sends what it owes only when it is serviced.
  bool linksAreQuiet() const {
    for (std::size_t i = 0; i < host->peerCount; ++i) {
      ENetPeer& peer = host->peers[i];
      if (peer.state == ENET_PEER_STATE_DISCONNECTED) continue;
      if (peer.state != ENET_PEER_STATE_CONNECTED || !enet_list_empty(&peer.acknowledgements) ||
          !enet_list_empty(&peer.sentReliableCommands) ||
          !enet_list_empty(&peer.outgoingCommands)) {
        return false;
      }
    }
    return true;
  }

  /// Sleeps until a datagram arrives or the rooms' own timers are due, and moves `next` on to
  /// the first tick after that: a room whose players are silent wakes the server at the pace of
  /// its timers, not of its ticks. ENet's pings go out that much later at most.
  void awaitTraffic(std::chrono::steady_clock::time_point& next, double timersDue) const {
    const double seconds = timersDue - now();
    if (seconds <= 0) return;
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
    enet_socket_wait(host->socket, &condition, static_cast<enet_uint32>(seconds * 1000));
    const auto woken = std::chrono::steady_clock::now();
    while (next < woken) next += std::chrono::milliseconds(kServiceIntervalMs);
  }

  void serve() {
    pthread_setname_np(pthread_self(), "rooms");  // so that an operator's top tells it apart
    double nextTick = 0;
    bool quiet = false;  ///< the last tick met nothing, and left ENet nothing to do
    auto next = std::chrono::steady_clock::now();
    while (!stopping.load(std::memory_order_relaxed)) {
      // What arrives meanwhile waits in the socket, and what goes out to one peer in that time
      // shares its datagrams: the system calls, not the rooms, are most of a server's work.
      next += std::chrono::milliseconds(kServiceIntervalMs);
      if (quiet) awaitTraffic(next, std::min({nextTick, nextRoomsLook, firstReleaseDue()}));
      std::this_thread::sleep_until(next);
      next = std::max(next, std::chrono::steady_clock::now() - std::chrono::milliseconds(1));
      // What a tick handles it handles at one time: each reading of the clock costs a little.
      tickTime = now();
      tickUnixTime = std::time(nullptr);
      ENetEvent event;
      int ready = enet_host_service(host, &event, 0);
      // The service sent all that was due before it handed over an event. A tick that met none
      // and queued nothing leaves ENet nothing to send, but a flush would still walk every peer.
      queued = queued || ready > 0;
      quiet = !queued;
      while (ready > 0) {
        handle(event);
        ready = enet_host_check_events(host, &event);
      }
      if (tickTime >= nextTick) {
        nextTick = tickTime + kTickInterval;
        dropSilentPeers();
        server.tick(tickTime);
        reportDrops();
      }
      if (tickTime >= nextRoomsLook) {
        nextRoomsLook = tickTime + kRoomsLookInterval;
        reportRooms(tickTime < lastReportAt + kReportInterval);
      }
      releaseDue();
      quiet = quiet && !queued && linksAreQuiet();
      if (std::exchange(queued, false)) enet_host_flush(host);
      countDatagrams();
    }
  }

  void countDatagrams() {
    sentDatagrams.fetch_add(std::exchange(host->totalSentPackets, 0), std::memory_order_relaxed);
    receivedDatagrams.fetch_add(std::exchange(host->totalReceivedPackets, 0),
                                std::memory_order_relaxed);
  }

  ServerSettings settings;
  const TicketKey& tickets;
  RoomServer server;
  DeliverReport deliver;
  std::string processName = newProcessName();
  std::vector<LiveRoom> lastRooms;
  double lastReportAt = -kReportInterval;
  double nextRoomsLook = 0;
  std::int64_t sent = 0;
  std::mutex reportLock;
  std::condition_variable reportReady;
  std::optional<std::string> pendingReport;
  bool reportingStops = false;
  std::thread reporting;
  ENetHost* host = nullptr;
  int port = 0;  ///< the one it listens on
  std::unordered_map<int, Link> links;
  std::vector<int> waitingLinks;  ///< those that may have updates waiting
  WireList entry;                 ///< a state update and its sender, as held messages carry them
  double tickTime = 0;            ///< `now()` as the current tick began
  std::time_t tickUnixTime = 0;
  bool queued = false;  ///< since the last flush: a packet, a disconnection or an event
  int peersMade = 0;
  double nextDropReport = 0;
  std::string lastDropReport;
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  std::atomic<bool> stopping = false;
  std::atomic<std::uint64_t> sentDatagrams = 0;
  std::atomic<std::uint64_t> receivedDatagrams = 0;
  std::thread thread;
};

RoomsRole::RoomsRole(const ServerSettings& settings, const TicketKey& tickets,
                     DeliverReport deliver)
    : state_(std::make_unique<State>(settings, tickets, std::move(deliver))) {}

RoomsRole::~RoomsRole() { stop(); }

void RoomsRole::start() {
  initialiseEnet();
  ENetAddress address{};
  address.port = static_cast<enet_uint16>(state_->settings.roomsPort);
  if (enet_address_set_host_ip(&address, state_->settings.bindAddress.c_str()) != 0) {
    throw std::runtime_error(
        fmt::format("cannot listen on {}: not an address", state_->settings.bindAddress));
  }
  state_->host = enet_host_create(&address, kMaxPeers, kChannels, 0, 0);
  if (!state_->host) {
    throw std::runtime_error(
        fmt::format("cannot listen on UDP port {}: is it in use?", state_->settings.roomsPort));
  }
  ENetAddress bound{};
  state_->port = enet_socket_get_address(state_->host->socket, &bound) == 0
                     ? bound.port
                     : state_->settings.roomsPort;
  // Larger ones ENet refuses itself; those between reach the server, which counts them.
  state_->host->maximumPacketSize = 4 * kMaxMessage;
  state_->thread = std::thread([state = state_.get()] { state->serve(); });
  if (state_->deliver) {
    state_->reporting = std::thread([state = state_.get()] { state->sendReports(); });
  }
}

void RoomsRole::stop() {
  if (!state_ || !state_->host) return;
  state_->stopping = true;
  if (state_->thread.joinable()) state_->thread.join();
  for (auto& [id, link] : state_->links) enet_peer_disconnect_now(link.peer, 0);
  enet_host_destroy(std::exchange(state_->host, nullptr));
  if (state_->reporting.joinable()) {
    // The last report holds no rooms, so that the services forget them at once.
    {
      const std::lock_guard lock(state_->reportLock);
      state_->sent = std::max(state_->sent + 1, unixMilliseconds());
      state_->pendingReport =
          RoomsReport{.process = state_->processName, .sent = state_->sent}.encode();
      state_->reportingStops = true;
    }
    state_->reportReady.notify_one();
    state_->reporting.join();
  }
}

const DropCounters& RoomsRole::dropped() const { return state_->server.dropped(); }

RoomsRole::Datagrams RoomsRole::datagrams() const {
  return {state_->sentDatagrams.load(std::memory_order_relaxed),
          state_->receivedDatagrams.load(std::memory_order_relaxed)};
}

int RoomsRole::port() const { return state_->port; }

}  // namespace skyrend
