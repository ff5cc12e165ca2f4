/*
 * Passes the static calls of Realtime, and those members of Player and NetworkView that need the
 * session, to the one RealtimeClient system, which holds the status, room, players and transport.
 * Requests to the server are guarded by the status or by `inRoom` and are silently ignored when
 * they do not apply. Actor number 0 stands for the room itself, as owner of objects and as target
 * of property changes.
 */
#include "services/realtime/realtime.h"

#include "services/realtime/realtime_client.h"

namespace skyrend {
namespace {

using Status = RealtimeClient::Status;

RealtimeClient& client() { return theSystem<RealtimeClient>(); }

}  // namespace

// Compares addresses, not actor numbers: the client holds exactly one local Player.
bool Player::isLocal() const { return this == &client().local; }
bool Player::isMaster() const { return this == client().master().get(); }

COMPONENT(NetworkView, FIELDS(id), ORDER(-1000));

void NetworkView::onCreate() { client().addView(*this); }
Ref<Player> NetworkView::owner() const { return Realtime::player(ownerActor_); }

// The room's objects have no fixed owner, so the answer for them changes as soon as the master
// does.
bool NetworkView::isMine() const {
  return belongsToRoom() ? Realtime::isMaster() : ownerActor_ == client().local.actorNumber;
}

void NetworkView::callValues(Name method, CallTarget target, Arguments args) {
  // The master is looked up at the moment of the call and treated as a single player, so on the
  // master itself the call stays local.
  if (target == CallTarget::Master) return callValues(method, Realtime::master(), args);
  client().call(*this, method, args, target == CallTarget::All, Transport::kOthers);
}

void NetworkView::callValues(Name method, Ref<Player> target, Arguments args) {
  // Drops the call when the player has left or there is no master.
  if (!target) return;
  const bool here = target->isLocal();
  // For the local player the receiver is left empty, so there is nobody to send to; for another,
  // `here` is false and the actor number is the receiver.
  client().call(*this, method, args, here,
                here ? std::nullopt : std::optional(target->actorNumber));
}

Realtime::Settings& Realtime::settings() { return client().settings; }

void Realtime::setTransport(std::unique_ptr<Transport> transport) {
  // Resets while the old transport still exists. The idle status then keeps the calls below from
  // using the transport, which may be null.
  client().reset(Status::Idle);
  client().transport = std::move(transport);
}

void Realtime::connect(const std::string& region, const std::string& gameVersion) {
  client().connect(region, gameVersion);
}

void Realtime::disconnect() { client().disconnect(); }

// The disconnect comes first because it ends offline mode too; the other way round it would undo
// the reset.
void Realtime::goOffline() {
  disconnect();
  client().reset(Status::Offline);
}

bool Realtime::offline() { return client().status == Status::Offline; }
// True offline as well, so code that is about to use the transport must test the status instead.
bool Realtime::connected() { return offline() || client().status == Status::Connected; }

// Without a connection this is the local unscaled clock, which has no relation to the server's, so
// times taken before and after connecting must not be compared.
double Realtime::serverTime() {
  return client().status == Status::Connected ? client().transport->serverTime()
                                              : Clock::unscaled();
}

const std::vector<Room>& Realtime::roomList() { return client().rooms; }

void Realtime::createRoom(const Room& room) {
  if (client().status == Status::Connected && !inRoom()) client().transport->createRoom(room);
}

void Realtime::joinRoom(const std::string& name, const std::string& passcode) {
  if (client().status == Status::Connected && !inRoom()) {
    client().transport->joinRoom(name, passcode);
  }
}

void Realtime::leaveRoom() { client().leaveRoom(); }

void Realtime::changeRoom(const RoomFlags& flags) {
  if (!inRoom()) return;
  // Whatever was posted before the change has to go out before it, so that the server handles both
  // in the order of the calls.
  client().sendPosted();
  client().transport->changeRoom(flags);
}

int Realtime::ping() {
  return client().status == Status::Connected ? client().transport->ping() : 0;
}

const std::string& Realtime::gameVersion() { return client().gameVersion; }

ServerCounts Realtime::counts() {
  return client().status == Status::Connected ? client().transport->counts() : ServerCounts{};
}

void Realtime::changeInterestGroups(const std::vector<int>& leave, const std::vector<int>& join) {
  if (!inRoom()) return;
  // As in `changeRoom`, what was posted under the old groups goes first.
  client().sendPosted();
  client().transport->changeGroups(leave, join);
}

// The client's room object exists all the time, and only this test hides it outside a room.
// `roomProperties` reads it without the test, which is why it works offline.
const Room* Realtime::room() { return client().inRoom ? &client().room : nullptr; }
const Properties& Realtime::roomProperties() { return client().room.properties; }
void Realtime::setRoomProperties(const Properties& changes) { client().setProperties(0, changes); }

Player& Realtime::localPlayer() { return client().local; }

std::vector<Ref<Player>> Realtime::players() {
  std::vector<Ref<Player>> all = otherPlayers();
  all.emplace_back(localPlayer());
  std::ranges::sort(all, {}, [](Ref<Player> each) { return each->actorNumber; });
  return all;
}

std::vector<Ref<Player>> Realtime::otherPlayers() {
  std::vector<Ref<Player>> others;
  for (auto& [actor, each] : client().others) others.emplace_back(each);
  return others;
}

// The local player is not among the others, so it is compared first. An unknown number gives null.
Ref<Player> Realtime::player(int actorNumber) {
  if (actorNumber == localPlayer().actorNumber) return localPlayer();
  const auto found = client().others.find(actorNumber);
  return found == client().others.end() ? nullptr : &found->second;
}

Ref<Player> Realtime::master() { return client().master(); }
bool Realtime::isMaster() { return localPlayer().isMaster(); }
Ref<Player> Realtime::sender() { return client().sender; }

void Realtime::setPlayerProperties(const Properties& changes) {
  client().setProperties(localPlayer().actorNumber, changes);
}

Ref<Object> Realtime::instantiate(std::string_view path, Vec3 position, Quat rotation,
                                  const Values& data) {
  return client().instantiate(path, position, rotation, data, localPlayer().actorNumber);
}

// Passing 0 as the owner gives the object to the room. On a peer that is not the master nothing is
// created and the result is null.
Ref<Object> Realtime::instantiateForRoom(std::string_view path, Vec3 position, Quat rotation,
                                         const Values& data) {
  return isMaster() ? client().instantiate(path, position, rotation, data, 0) : nullptr;
}

void Realtime::destroy(Object& object) { client().destroy(object); }
Ref<NetworkView> Realtime::findView(int id) { return client().findView(id); }

}  // namespace skyrend
