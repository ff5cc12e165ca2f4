// The rooms role's cost and what its clients receive, on this machine's loopback.

#include <enet/enet.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "benches.h"
#include "budget.h"
#include "server/rooms/rooms_role.h"
#include "services/realtime/enet_transport.h"
#include "services/realtime/room_protocol.h"
#include "services/realtime/wire.h"

namespace skyrend {
namespace {

constexpr Budget kRelayCost{"relay CPU per message, over bare ENet", 1.5, "x"};
constexpr Budget kRoomCost{"server, 24 players and 30 AI units", 1, "%"};
constexpr Budget kReceived{"a client receives, before culling", 25, "KB/s"};
constexpr Budget kCulling{"culling divides that by", 2, "x", Budget::Bound::AtLeast};

constexpr int kPlayers = 24;
constexpr int kAiUnits = 30;
constexpr double kStateRate = 5;  // per second and vehicle, as the realtime client streams
constexpr double kSeconds = 5;

using Clock = std::chrono::steady_clock;

/// CPU seconds of this process's thread of that name.
double threadSeconds(std::string_view name) {
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string comm;
    std::getline(std::ifstream(task.path() / "comm"), comm);
    if (comm != name) continue;
    double nanoseconds = 0;
    std::ifstream(task.path() / "schedstat") >> nanoseconds;
    return nanoseconds / 1e9;
  }
  throw std::runtime_error(fmt::format("no thread named {}", name));
}

/// A vehicle's state as the game streams it: position, rotation and velocity.
Bytes vehicleState(int viewId, Vec3 position) {
  return encodeForWire({room_protocol::EventKind::State, viewId, 12.5,
                        Values{position, Quat{1, 0, 0, 0}, Vec3{120, 0, 3}}});
}

class Counting final : public TransportListener {
 public:
  bool isConnected = false;
  bool ready = false;
  std::uint64_t events = 0;

 private:
  void connected() override { isConnected = true; }
  void disconnected(DisconnectCause) override { isConnected = false; }
  void roomsListed(std::vector<Room>) override {}
  void roomEntered(Room, int) override {}
  void roomReady() override { ready = true; }
  void roomRefused(bool, int, const std::string& reason) override {
    throw std::runtime_error("the bench's room refused: " + reason);
  }
  void playerJoined(int, const std::string&, bool) override {}
  void playerLeft(int) override {}
  void propertiesChanged(int, const Properties&) override {}
  void roomChanged(const RoomFlags&) override {}
  void received(int, std::span<const std::uint8_t>) override { ++events; }
};

struct Pilot {
  std::unique_ptr<EnetTransport> transport;
  Counting heard;
  void poll() { transport->poll(heard); }
};

/// Players who share a room on a rooms role of this process.
class Room24 {
 public:
  Room24() {
    ServerSettings settings;
    settings.bindAddress = "127.0.0.1";
    settings.roomsPort = 0;  // whichever is free, so that two benches at once never meet
    role_ = std::make_unique<RoomsRole>(settings, key_);
    role_->start();
    for (int i = 0; i < kPlayers; ++i) {
      Pilot& player = players[i];
      player.transport = std::make_unique<EnetTransport>(
          EnetTransport::Options{.server = fmt::format("127.0.0.1:{}", role_->port())});
      const std::string user = fmt::format("pilot{}", i);
      player.transport->connect({"eu", "bench", user, user, false,
                                 key_.sign({user, user, "", std::time(nullptr) + 600})});
      pollUntil([&] { return player.heard.isConnected; });
      if (i == 0) {
        player.transport->createRoom({.name = "bench", .maxPlayers = kPlayers});
      } else {
        player.transport->joinRoom("bench", "");
      }
      pollUntil([&] { return player.heard.ready; });
    }
  }

  void pollUntil(const std::function<bool()>& done) {
    const auto end = Clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (Clock::now() > end) throw std::runtime_error("the bench's players cannot meet");
      for (Pilot& player : players) {
        if (player.transport) player.poll();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  std::array<Pilot, kPlayers> players;
  RoomsRole::Datagrams datagrams() const { return role_->datagrams(); }

 private:
  TicketKey key_ = TicketKey::random();
  std::unique_ptr<RoomsRole> role_;
};

struct Vehicle {
  int owner;
  int viewId;
  Vec3 position;
  int group = 0;
};

/// Streams every vehicle's state for `seconds`; the vehicles' groups decide who hears them. Each
/// player streams all of his own at once, at a phase of his own: players are machines apart,
/// whose frames and clocks keep no step with each other's.
void fly(Room24& room, const std::vector<Vehicle>& vehicles, double rate, double seconds) {
  const auto start = Clock::now();
  const auto interval = std::chrono::duration<double>(1 / rate);
  std::array<Clock::time_point, kPlayers> next;
  for (int player = 0; player < kPlayers; ++player) {
    next[player] =
        start + std::chrono::duration_cast<Clock::duration>(interval * player / kPlayers);
  }
  while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
    for (int player = 0; player < kPlayers; ++player) {
      if (Clock::now() < next[player]) continue;
      next[player] += std::chrono::duration_cast<Clock::duration>(interval);
      for (const Vehicle& vehicle : vehicles) {
        if (vehicle.owner != player) continue;
        room.players[player].transport->send(Transport::kOthers,
                                             vehicleState(vehicle.viewId, vehicle.position),
                                             Delivery::Unreliable, vehicle.group);
      }
    }
    for (Pilot& player : room.players) player.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

std::vector<Vehicle> battle() {
  std::vector<Vehicle> vehicles;
  RandomStream random(7);
  constexpr float kMapSize = 40'000;  // m
  for (int i = 0; i < kPlayers + kAiUnits; ++i) {
    const bool ai = i >= kPlayers;
    const int owner = ai ? 0 : i;
    const int viewId = (ai ? 10 + i : 1) * room_protocol::kActorSpan + owner + 1;
    vehicles.push_back(
        {owner, viewId, {random.range(0.f, kMapSize), 2000, random.range(0.f, kMapSize)}});
  }
  return vehicles;
}

/// The groups of a culling area of 4 by 4 cells, each of 2 by 2 finer ones.
std::pair<int, int> cellsOf(Vec3 position) {
  constexpr float kCell = 10'000;  // m
  const int x = static_cast<int>(position.x / (kCell / 2));
  const int z = static_cast<int>(position.z / (kCell / 2));
  return {1 + (x / 2) + 4 * (z / 2), 17 + x + 8 * z};
}

/// Bytes a second that the player who is not the master receives, on average.
double receivedPerPlayer(Room24& room, const std::function<void()>& run, double seconds) {
  std::vector<std::uint64_t> before;
  for (Pilot& player : room.players) before.push_back(player.transport->bytesReceived());
  run();
  double total = 0;
  for (int i = 1; i < kPlayers; ++i) {
    total += static_cast<double>(room.players[i].transport->bytesReceived() - before[i]);
  }
  return total / (kPlayers - 1) / seconds;
}

void benchRoomLoad() {
  Room24 room;
  // Each player's vehicle and the room's AI units, which the master streams; all instantiated.
  std::vector<Vehicle> vehicles = battle();
  for (const Vehicle& vehicle : vehicles) {
    const bool forRoom = vehicle.owner == 0 && vehicle.viewId / room_protocol::kActorSpan >= 10;
    room.players[vehicle.owner].transport->send(
        Transport::kOthers,
        encodeForWire({room_protocol::EventKind::Instantiate, "Vehicle", vehicle.position,
                       Quat{1, 0, 0, 0}, Values{}, forRoom, vehicle.viewId}),
        Delivery::Reliable, 0);
  }
  room.pollUntil([] { return true; });
  fly(room, vehicles, kStateRate, 0.5);

  const double cpuBefore = threadSeconds("rooms");
  const RoomsRole::Datagrams datagramsBefore = room.datagrams();
  const double unculled = receivedPerPlayer(
      room, [&] { fly(room, vehicles, kStateRate, kSeconds); }, kSeconds);
  const double cpu = (threadSeconds("rooms") - cpuBefore) / kSeconds * 100;
  const RoomsRole::Datagrams datagrams = room.datagrams();
  kRoomCost.report(cpu,
                   fmt::format("{} states a second in; datagrams a second {:.0f} in, {:.0f} out",
                               (kPlayers + kAiUnits) * kStateRate,
                               (datagrams.received - datagramsBefore.received) / kSeconds,
                               (datagrams.sent - datagramsBefore.sent) / kSeconds));
  kReceived.report(unculled / 1000, "the payloads ENet hands over");

  for (Vehicle& vehicle : vehicles) {
    const auto [coarse, fine] = cellsOf(vehicle.position);
    vehicle.group = fine;
  }
  for (int i = 0; i < kPlayers; ++i) {
    const auto [coarse, fine] = cellsOf(vehicles[i].position);
    room.players[i].transport->changeGroups({}, {coarse, fine});
  }
  // One update in three goes to the coarse cell, as the culling's order table has it.
  const auto culledFlight = [&] {
    const auto start = Clock::now();
    for (int round = 0; Clock::now() - start < std::chrono::duration<double>(kSeconds); ++round) {
      for (Vehicle& vehicle : vehicles) {
        const auto [coarse, fine] = cellsOf(vehicle.position);
        vehicle.group = round % 3 == 0 ? coarse : fine;
      }
      fly(room, vehicles, kStateRate, 1 / kStateRate);
    }
  };
  const double culled = receivedPerPlayer(room, culledFlight, kSeconds);
  kCulling.report(unculled / std::max(culled, 1.0),
                  fmt::format("{:.1f} KB/s over 4x4 cells of 2x2", culled / 1000));
}

/// What ENet alone spends to hand each packet to every other peer.
double bareFanOutCost(int senders, double rate, double seconds) {
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  // On any free port, which the socket then tells.
  ENetHost* server = enet_host_create(&address, RoomsRole::kMaxPeers, 2, 0, 0);
  ENetAddress bound{};
  if (!server || enet_socket_get_address(server->socket, &bound) != 0) {
    throw std::runtime_error("the bench's echo cannot listen");
  }
  address.port = bound.port;
  std::atomic<bool> stop = false;
  std::uint64_t delivered = 0;  // as the players count them
  std::thread serving([&] {
    pthread_setname_np(pthread_self(), "bare echo");
    std::vector<ENetPeer*> peers;
    // At the rooms role's own pace, so that both send as many datagrams: it serves ENet at each
    // tick, and what a peer is owed waits for company as long as the role lets state updates
    // wait, unless a datagram's worth is waiting.
    struct Owed {
      std::vector<ENetPacket*> packets;
      std::size_t bytes = 0;
    };
    std::map<ENetPeer*, Owed> owed;
    const auto pay = [&](ENetPeer* peer, Owed& debt) {
      for (ENetPacket* packet : debt.packets) {
        enet_peer_send(peer, 1, packet);
        if (--packet->referenceCount == 0) enet_packet_destroy(packet);
      }
      debt = {};
    };
    // The role lets them go at the first tick after their wait.
    constexpr int kTicksToWait = (RoomsRole::kStateWaitMs + RoomsRole::kServiceIntervalMs - 1) /
                                 RoomsRole::kServiceIntervalMs;
    auto next = Clock::now();
    for (int tick = 1; !stop; ++tick) {
      next += std::chrono::milliseconds(RoomsRole::kServiceIntervalMs);
      std::this_thread::sleep_until(next);
      ENetEvent event;
      int ready = enet_host_service(server, &event, 0);
      while (ready > 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) peers.push_back(event.peer);
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
          ENetPacket* copy = enet_packet_create(event.packet->data, event.packet->dataLength, 0);
          for (ENetPeer* peer : peers) {
            if (peer == event.peer) continue;
            Owed& debt = owed[peer];
            ++copy->referenceCount;
            debt.packets.push_back(copy);
            debt.bytes += copy->dataLength + 8;
            if (debt.bytes + 20 >= peer->mtu) pay(peer, debt);
          }
          if (copy->referenceCount == 0) enet_packet_destroy(copy);
          enet_packet_destroy(event.packet);
        }
        ready = enet_host_check_events(server, &event);
      }
      if (tick % kTicksToWait == 0) {
        for (auto& [peer, debt] : owed) pay(peer, debt);
      }
      enet_host_flush(server);
    }
    for (auto& [peer, debt] : owed) pay(peer, debt);
  });
  std::vector<ENetHost*> clients;
  std::vector<ENetPeer*> links;
  for (int i = 0; i < senders; ++i) {
    clients.push_back(enet_host_create(nullptr, 1, 2, 0, 0));
    links.push_back(enet_host_connect(clients.back(), &address, 2, 0));
  }
  const auto pump = [&] {
    ENetEvent event;
    for (ENetHost* client : clients) {
      while (enet_host_service(client, &event, 0) > 0) {
        if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
        ++delivered;
        enet_packet_destroy(event.packet);
      }
    }
  };
  for (int i = 0; i < 500; ++i) {
    pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The same bytes as the relay carries, envelope included.
  const Bytes message = encodeForWire({room_protocol::Op::Relay, 0, 0, vehicleState(1001, {})});
  const double cpuBefore = threadSeconds("bare echo");
  const std::uint64_t deliveredBefore = delivered;
  const auto start = Clock::now();
  // At the phases at which the relay's players send.
  const auto interval = std::chrono::duration<double>(1 / rate);
  std::vector<Clock::time_point> next;
  for (int i = 0; i < senders; ++i) {
    next.push_back(start + std::chrono::duration_cast<Clock::duration>(interval * i / senders));
  }
  while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
    for (int i = 0; i < senders; ++i) {
      if (Clock::now() < next[i]) continue;
      next[i] += std::chrono::duration_cast<Clock::duration>(interval);
      enet_peer_send(links[i], 1, enet_packet_create(message.data(), message.size(), 0));
    }
    pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  const double cost =
      (threadSeconds("bare echo") - cpuBefore) / static_cast<double>(delivered - deliveredBefore);
  stop = true;
  serving.join();
  for (ENetHost* client : clients) enet_host_destroy(client);
  enet_host_destroy(server);
  return cost;
}

void benchRelayCost() {
  constexpr double kRate = 30;  // a second from each player: enough to measure
  const double bare = bareFanOutCost(kPlayers, kRate, kSeconds);
  Room24 room;
  std::vector<Vehicle> vehicles;
  for (int i = 0; i < kPlayers; ++i) {
    const int viewId = room_protocol::kActorSpan + i + 1;
    room.players[i].transport->send(
        Transport::kOthers,
        encodeForWire({room_protocol::EventKind::Instantiate, "Vehicle", Vec3{}, Quat{1, 0, 0, 0},
                       Values{}, false, viewId}),
        Delivery::Reliable, 0);
    vehicles.push_back({i, viewId, {}});
  }
  fly(room, vehicles, kRate, 0.5);
  std::uint64_t receivedBefore = 0;
  for (Pilot& player : room.players) receivedBefore += player.heard.events;
  const double cpuBefore = threadSeconds("rooms");
  fly(room, vehicles, kRate, kSeconds);
  std::uint64_t received = 0;
  for (Pilot& player : room.players) received += player.heard.events;
  const double relay =
      (threadSeconds("rooms") - cpuBefore) / static_cast<double>(received - receivedBefore);
  kRelayCost.report(relay / bare,
                    fmt::format("{:.2f} us beside {:.2f} us", relay * 1e6, bare * 1e6));
}

}  // namespace

void benchRooms() {
  benchRelayCost();
  benchRoomLoad();
}

}  // namespace skyrend
