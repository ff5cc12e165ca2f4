/*
 * Runs a room server inside the test process and connects bare clients to it that record what they
 * are told. The callbacks of RoomPeer store the latest state and append short lines to `reports`,
 * so a test can check both the outcome and the order of events. Tests keep things moving with
 * pollUntil, which polls the peers in turn on the calling thread.
 */
#include "support/room_peers.h"

#include <chrono>
#include <thread>

#include "services/realtime/wire.h"

namespace skyrend {

LocalRoomServer::LocalRoomServer(RoomsRole::DeliverReport deliver) {
  ServerSettings settings;
  settings.bindAddress = "127.0.0.1";
  settings.regions = {"eu", "us"};
  settings.roomsPort = 0;  // whichever is free, so that parallel runs never meet
  role_ = std::make_unique<RoomsRole>(settings, key_, deliver);
  role_->start();
  // The port is known only after the start, since the settings ask for any free one.
  port_ = role_->port();
}

LocalRoomServer::~LocalRoomServer() = default;

std::string LocalRoomServer::ticket(const std::string& account) const {
  return key_.sign({account, account, "", std::time(nullptr) + 3600});
}

// The role stops but the object and its key stay, so tickets can still be signed.
void LocalRoomServer::vanish() { role_->stop(); }

RoomPeer::RoomPeer(const std::string& server) : transport({.server = server}) {}

void RoomPeer::login(const std::string& ticket, const std::string& userId, const std::string& name,
                     const std::string& region) {
  transport.connect({region, "1.0", userId, name.empty() ? userId : name, true, ticket});
}

void RoomPeer::connected() {
  isConnected = true;
  reports.push_back("connected");
}

// The room, the actor number and the other players are kept as they last were.
void RoomPeer::disconnected(DisconnectCause why) {
  isConnected = false;
  cause = why;
  reports.push_back("disconnected");
}

void RoomPeer::roomsListed(std::vector<Room> list) { rooms = std::move(list); }

void RoomPeer::roomEntered(Room entered, int localActor) {
  room = std::move(entered);
  actor = localActor;
  // Entry 0 holds the properties of the room itself; later changes are merged by number.
  properties[0] = room->properties;
  reports.push_back(fmt::format("entered as {}", localActor));
}

void RoomPeer::roomReady() {
  ready = true;
  reports.push_back("ready");
}

void RoomPeer::roomRefused(bool, int code, const std::string&) {
  refusedWith = code;
  reports.push_back(fmt::format("refused {}", code));
}

void RoomPeer::playerJoined(int number, const std::string& name, bool alreadyThere) {
  others.insert(number);
  reports.push_back(fmt::format("joined {} {}{}", number, name, alreadyThere ? " before" : ""));
}

void RoomPeer::playerLeft(int number) {
  others.erase(number);
  reports.push_back(fmt::format("left {}", number));
}

// Keys that a change does not name keep their values.
void RoomPeer::propertiesChanged(int number, const Properties& changes) {
  for (const auto& [key, value] : changes) properties[number][key] = value;
}

void RoomPeer::roomChanged(const RoomFlags& flags) {
  if (!room) return;
  room->open = *flags.open;
  room->visible = *flags.visible;
  room->maxPlayers = *flags.maxPlayers;
}

void RoomPeer::received(int sender, std::span<const std::uint8_t> event) {
  // An event that cannot be decoded is still recorded, with empty values, so the number heard
  // stays right.
  heard.push_back({sender, decodeFromWire(event, WirePlayers::Numbers).value_or(Values{})});
}

// Every peer is polled before the condition is tested. With 0 seconds nothing is polled and the
// result is false.
bool pollUntil(const std::vector<RoomPeer*>& peers, const std::function<bool()>& done,
               double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    for (RoomPeer* peer : peers) peer->poll();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

}  // namespace skyrend
