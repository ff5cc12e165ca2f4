/*
 * Plays the room server through a queue of reports. Requests from the client and events from the
 * test are stored as closures, and nothing reaches the client until poll() runs them in order.
 * What the client sends is decoded into `sent` at once; with `mirror` set, it is also queued again
 * as the peer's own event.
 */
#include "support/fake_server.h"

#include "services/realtime/realtime_client.h"
#include "services/realtime/wire.h"

namespace skyrend {

using Event = RealtimeClient::Event;

FakeServer& FakeServer::install() {
  auto server = std::make_unique<FakeServer>();
  FakeServer& installed = *server;
  Realtime::setTransport(std::move(server));
  return installed;
}

void FakeServer::addPeer(int actor) {
  pending_.push_back(
      [=](auto& client) { client.playerJoined(actor, "Peer " + toText(actor), false); });
}

void FakeServer::removePeer(int actor) {
  pending_.push_back([=](auto& client) { client.playerLeft(actor); });
}

void FakeServer::deliver(int sender, Bytes event) {
  // The closure holds its own copy of the bytes, since it runs only at a later poll.
  pending_.push_back([=](auto& client) { client.received(sender, event); });
}

void FakeServer::deliverCall(int sender, int viewId, const std::string& name, const Values& args) {
  deliver(sender, encodeForWire({Event::Call, viewId, name, args}));
}

int FakeServer::calls(std::string_view name) const {
  return static_cast<int>(std::ranges::count_if(sent, [&](const Values& event) {
    // The kind is tested first because index 2 holds the name in a Call; the layout is the one
    // deliverCall() encodes.
    return event[0] == Value(Event::Call) && event[2] == Value(name);
  }));
}

void FakeServer::awaitSend() {
  // At 60 frames a second and a send rate of 20 this gives 60 / 20 + 1 = 4 frames. The extra one
  // makes up for rounding down, and max() keeps a rate of 0 from dividing.
  const int frames = Clock::kFramesPerSecond / std::max(Realtime::settings().sendRate, 1) + 1;
  for (int frame = 0; frame < frames; ++frame) Scene::runFrame();
}

void FakeServer::connect(const Login& given) {
  login = given;
  pending_.push_back([](auto& client) { client.connected(); });
  // Reads `rooms` when polled, so rooms added after connect() are still listed.
  pending_.push_back([this](auto& client) { client.roomsListed(rooms); });
}

void FakeServer::createRoom(const Room& room) {
  pending_.push_back([room, this](auto& client) { client.roomEntered(room, clientActor); });
  pending_.push_back([](auto& client) { client.roomReady(); });
}

void FakeServer::joinRoom(const std::string& name, const std::string& passcode) {
  const auto room = std::ranges::find(rooms, name, &Room::name);
  // The end check must come first, as the passcode is read through the iterator. 0 means admitted,
  // and the client then gets the same two reports as for a room it created.
  const int refusal = room == rooms.end()          ? RoomError::kNoSuchRoom
                      : room->passcode != passcode ? RoomError::kWrongPasscode
                                                   : 0;
  if (refusal) {
    return pending_.push_back([=](auto& client) { client.roomRefused(false, refusal, "refused"); });
  }
  createRoom(*room);
}

ServerCounts FakeServer::counts() const {
  // Before a login, or for a version with no entry, the count is 0.
  const auto found = login ? playersByVersion.find(login->gameVersion) : playersByVersion.end();
  return {.playersInRooms = found == playersByVersion.end() ? 0 : found->second};
}

void FakeServer::changeGroups(const std::vector<int>& leave, const std::vector<int>& join) {
  ++groupChanges;
  // Leaving comes before joining, so a group in both lists ends up heard. From {1, 2}, leaving 1
  // and joining 2 and 3 gives {2, 3}: 2 is already there and is not added twice.
  std::erase_if(groupsHeard, [&](int group) { return std::ranges::count(leave, group) > 0; });
  for (const int group : join) {
    if (std::ranges::count(groupsHeard, group) == 0) groupsHeard.push_back(group);
  }
}

void FakeServer::send(int receiver, const Bytes& event, Delivery, int group) {
  // A copy, so that the new id given below does not alter the record in `sent`.
  Values values = sent.emplace_back(decodeFromWire(event).value());
  sentTo.push_back(receiver);
  if (values[0] == Value(Event::State)) stateGroups.push_back(group);
  if (!mirror) return;
  // The peer's views have the next ids after the client's, and the other way round.
  Value& id = values[values[0] == Value(Event::Instantiate) ? 6 : 1];
  // Events on ids below 1000 are recorded but not mirrored. One sent to the others about view 1001
  // comes back from the peer about 1002.
  if (*id.to<int>() < 1000) return;
  id = *id.to<int>() + (receiver == kOthers ? 1 : -1);
  deliver(kPeer, encodeForWire(values));
}

void FakeServer::poll(TransportListener& listener) {
  // The queue is emptied before the reports run, so whatever the listener causes to be queued
  // meanwhile waits for the next poll and does not disturb this loop.
  for (const auto& report : std::exchange(pending_, {})) report(listener);
}

}  // namespace skyrend
