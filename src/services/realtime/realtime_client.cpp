/*
 * Holds the client's side of a networked room: the connection status, the room with its players,
 * and the networked views by id. At the start of a frame it polls the transport, whose reports
 * come back through the listener methods, and then, while in a room, collects states and sends the
 * outbox at their own rates. Calls and instantiations are encoded, posted for the peers and, where
 * they also apply here, fed to received() as if they had arrived, so that local and remote effects
 * pass the same checks. The handlers behind received() read the player they act for from `sender`,
 * which is set just for that time.
 */
#include "services/realtime/realtime_client.h"

#include "engine/device/preferences.h"
#include "services/backend/backend.h"
#include "services/realtime/room_protocol.h"
#include "services/realtime/wire.h"

namespace skyrend {
namespace {

using room_protocol::kActorSpan;

// The arguments are packed first: a receiver may disconnect, and so free what they refer to.
template <class... Args>
void announce(Name callback, Args&&... args) {
  const auto values = packArguments(args...);
  for (Object* root : Scene::roots()) root->broadcastValues(callback, values);
}

// Null both for an entry that is missing and for one of another type, so a handler can fetch all
// its entries and test the pointers once.
template <class T>
const T* entry(const Values& event, std::size_t index) {
  return index < event.size() ? event[index].exactly<T>() : nullptr;
}

/// The services' ticket once signed in; until then one that an operator keeps in the credentials.
std::string roomTicket() {
  std::string ticket = Backend::client().roomTicket();
  if (ticket.empty()) ticket = Credentials::get(Realtime::kTicketKey).value_or("");
  return ticket;
}

}  // namespace

RealtimeClient::RealtimeClient() { reset(Status::Idle); }

// The views and their count stay, as they belong to the scene and not to the connection. With
// actor number 1 and no others, the local player is the master when offline. Clearing the outbox
// keeps events of one room from being sent into the next.
void RealtimeClient::reset(Status newStatus) {
  status = newStatus;
  if (status == Status::Idle || status == Status::Offline) gameVersion.clear();
  inRoom = false;
  room = {};
  rooms.clear();
  others.clear();
  local.actorNumber = 1;
  outbox_.clear();
}

// An earlier session is dropped without any callback. Without a transport the status still becomes
// Connecting, and the next frame reports the failure, so callers hear of it the same way as of a
// refused connection.
void RealtimeClient::connect(const std::string& region, const std::string& gameVersion) {
  if (status != Status::Idle && status != Status::Offline && transport) transport->disconnect();
  // The reset comes before the version is stored and the login sent: it empties the lists that the
  // new session fills.
  reset(Status::Connecting);
  this->gameVersion = gameVersion;
  if (transport) {
    transport->connect(
        {region, gameVersion, settings.userId, local.name, settings.autoJoinLobby, roomTicket()});
  }
}

void RealtimeClient::leaveRoom() {
  if (!inRoom) return;
  // Events posted since the last send must go while the server still counts us in the room.
  sendPosted();
  transport->leaveRoom();
  inRoom = false;
  room = {};
  others.clear();
}

// From a live connection this just marks the status as Leaving; the next onFrameBegin() calls
// disconnected(), so the callbacks run there and not inside the caller. When there is no
// connection nothing is announced.
void RealtimeClient::disconnect() {
  if (status == Status::Idle || status == Status::Offline) return reset(Status::Idle);
  if (transport) transport->disconnect();
  reset(Status::Leaving);
}

Ref<Player> RealtimeClient::master() const {
  if (status != Status::Offline && !inRoom) return nullptr;
  // The master is the player with the lowest actor number, and the map is sorted, so its first key
  // is the lowest of the others. With local 3 and others 2 and 5 it is player 2. Peers reach the
  // same answer from the same player list, without a message.
  const bool here = others.empty() || local.actorNumber < others.begin()->first;
  return Realtime::player(here ? local.actorNumber : others.begin()->first);
}

// Values go through the wire encoding and back, so that the local copy equals what the peers will
// read. One that cannot travel, such as a colour, throws here before anything is sent or stored.
void RealtimeClient::setProperties(int actor, const Properties& changes) {
  Properties carried;
  for (const auto& [key, value] : changes) {
    carried[key] = decodeFromWire(encodeForWire({value})).value().front();
  }
  if (inRoom) {
    sendPosted();
    transport->setProperties(actor, carried);
  }
  // The transport does not echo our own changes, so they are applied and announced here.
  propertiesChanged(actor, carried);
}

void RealtimeClient::onFrameBegin() {
  // Second half of disconnect(): with the status at Leaving, the game hears OnDisconnected and
  // neither of the failure callbacks.
  if (status == Status::Leaving) return disconnected(DisconnectCause::DisconnectByClientLogic);
  if (status == Status::Idle || status == Status::Offline) return;
  if (!transport) return disconnected(DisconnectCause::ExceptionOnConnect);
  transport->poll(*this);
  // Tested after the poll, since the reports may just have brought us into a room or out of it.
  if (!inRoom) return;
  const double now = Clock::unscaled();
  if (now >= nextStream_) {
    // Half a frame is taken off so that a frame that begins slightly early still counts as due;
    // otherwise the turn would slip by a whole frame. At a rate of 10 the next turn is due after
    // 0.1 s less that half. Rates below 1 count as 1, which also avoids a division by zero.
    nextStream_ = now + 1.0 / std::max(settings.serializeRate, 1) - Clock::kFrame / 2;
    streamStates();
  }
  // Comes after the streaming, so that states collected in this frame leave with it when both are
  // due.
  if (now >= nextSend_) {
    nextSend_ = now + 1.0 / std::max(settings.sendRate, 1) - Clock::kFrame / 2;
    sendPosted();
  }
}

void RealtimeClient::post(int receiver, Bytes event, Delivery delivery, int group) {
  outbox_.push_back({receiver, std::move(event), delivery, group});
}

void RealtimeClient::sendPosted() {
  // Taken first: a transport may report back into this client while it sends.
  for (const Posted& posted : std::exchange(outbox_, {})) {
    transport->send(posted.receiver, posted.event, posted.delivery, posted.group);
  }
}

void RealtimeClient::onSceneUnloaded() {
  // Drops the entries whose view is gone.
  std::erase_if(views_, [](const auto& pair) { return !pair.second; });
  // Inside a room the count goes on, because peers may still hold views with the ids given out so
  // far, and they refuse an instantiation whose first id is taken.
  viewsMade_ = inRoom ? viewsMade_ : 0;
}

// What the transport reports

void RealtimeClient::connected() {
  status = Status::Connected;
  announce("OnConnectedToMaster");
}

void RealtimeClient::disconnected(DisconnectCause cause) {
  // Both flags are read before reset() overwrites the status. From Connecting the game hears
  // OnFailedToConnect and then OnDisconnected; from Connected, after a timeout, OnConnectionLost
  // and then OnDisconnected.
  const bool neverConnected = status == Status::Connecting;
  const bool lost =
      status == Status::Connected && cause != DisconnectCause::DisconnectByClientLogic;
  // Done before the callbacks, so that a connect() made in one of them is not undone.
  reset(Status::Idle);
  if (neverConnected) announce("OnFailedToConnect", cause);
  if (lost) announce("OnConnectionLost", cause);
  announce("OnDisconnected");
}

void RealtimeClient::roomsListed(std::vector<Room> list) {
  rooms = std::move(list);
  announce("OnReceivedRoomListUpdate");
}

void RealtimeClient::roomEntered(Room entered, int localActor) {
  room = std::move(entered);
  // Counts the local player alone; playerJoined() raises it for each of the others, who are
  // reported next.
  room.playerCount = 1;
  local.actorNumber = localActor;
  inRoom = true;
  // Properties set while outside a room were kept locally and not sent, so the server gets them
  // all now.
  transport->setProperties(localActor, local.properties);
}

void RealtimeClient::roomReady() { announce("OnJoinedRoom"); }

void RealtimeClient::roomRefused(bool creating, int code, const std::string& reason) {
  announce(creating ? Name("OnCreateRoomFailed") : Name("OnJoinRoomFailed"), code, reason);
}

void RealtimeClient::playerJoined(int actor, const std::string& name, bool alreadyThere) {
  // Creates the entry, or refreshes it if the actor is known, so a repeated report does not count
  // a player twice.
  Player& player = others[actor];
  player.actorNumber = actor;
  player.name = name;
  room.playerCount = static_cast<int>(others.size()) + 1;
  // Players who were there before us are covered by OnJoinedRoom, which follows once they are all
  // listed.
  if (!alreadyThere) announce("OnPlayerJoined", player);
}

void RealtimeClient::playerLeft(int actor) {
  // Read before the removal, to tell afterwards whether the role has moved. If player 1 of 1, 2
  // and 3 leaves, player 2 takes over.
  const Ref<Player> oldMaster = master();
  auto leaver = others.extract(actor);  // lives until the callbacks are done
  if (!leaver) return;
  room.playerCount = static_cast<int>(others.size()) + 1;
  // Objects of the leaver go with him. Room objects have owner 0, so they stay and pass to the new
  // master.
  for (const auto& [id, view] : views_) {
    if (view && view->ownerActor_ == actor) view->object().destroy();
  }
  if (master() != oldMaster) announce("OnMasterChanged", master());
  announce("OnPlayerLeft", leaver.mapped());
}

void RealtimeClient::propertiesChanged(int actor, const Properties& changes) {
  const Ref<Player> player = Realtime::player(actor);
  // An actor who is unknown has no player either; without this test his changes would land in the
  // room's properties.
  if (actor != 0 && !player) return;
  Properties& properties = player ? player->properties : room.properties;
  // Merges: keys that the change does not name keep their values.
  for (const auto& [key, value] : changes) properties[key] = value;
  if (player) {
    announce("OnPlayerPropertiesChanged", player);
  } else {
    announce("OnRoomPropertiesChanged");
  }
}

void RealtimeClient::roomChanged(const RoomFlags& flags) {
  room.open = flags.open.value_or(room.open);
  room.visible = flags.visible.value_or(room.visible);
  room.maxPlayers = flags.maxPlayers.value_or(room.maxPlayers);
}

void RealtimeClient::received(int from, std::span<const std::uint8_t> bytes) {
  // Swapped and later put back, because a method run by handleCall() may itself make a local call,
  // which enters received() again.
  const Ref<Player> outerSender = std::exchange(sender, Realtime::player(from));
  // Bytes that do not decode become an empty list, which has no kind and so ends in the log below.
  const Values event = decodeFromWire(bytes).value_or(Values());
  const int* kind = entry<int>(event, 0);
  // The test of `sender` covers the handlers too, which use it without a check of their own. An
  // event from a player no longer known matches no kind.
  const auto is = [&](Event wanted) { return sender && kind && *kind == static_cast<int>(wanted); };
  const bool handled = (is(Event::Call) && handleCall(event)) ||
                       (is(Event::Instantiate) && handleInstantiate(event)) ||
                       (is(Event::Destroy) && handleDestroy(event)) ||
                       (is(Event::State) && handleState(event));
  sender = outerSender;
  if (handled) return;
  // Our own events can only be wrong by a mistake in the game.
  Log::write(from == local.actorNumber ? LogLevel::Error : LogLevel::Warning,
             fmt::format("dropped {} from player {}", firstCharacters(Value(event).describe(), 200),
                         from));
}

// Views

void RealtimeClient::addView(NetworkView& view) {
  // Id 0 marks a view that has no place on the network.
  if (view.id == 0) return;
  Ref<NetworkView>& known = views_[view.id];
  // A view whose object is already doomed may be replaced without a word. In a real clash the
  // error is logged and the newer view still takes the id.
  if (known && known.get() != &view && !known->object().doomed()) {
    logError("{} has the id of {}", view.describe(), known->describe());
  }
  known = view;
}

Ref<NetworkView> RealtimeClient::findView(int id) const {
  const auto found = views_.find(id);
  return found == views_.end() ? nullptr : found->second;
}

bool RealtimeClient::controls(const Player& player, const NetworkView& view) const {
  // Owner 0 marks an object of the room, which whoever is master at the moment controls.
  return view.ownerActor_ == 0 ? player.isMaster() : view.ownerActor_ == player.actorNumber;
}

void RealtimeClient::call(const NetworkView& view, Name method, Arguments args, bool here,
                          std::optional<int> away) {
  if (status != Status::Offline && !inRoom) return;
  if (view.id == 0) return logError("{} has no id for \"{}\"", view.describe(), method.view());
  // Encoded even if the call stays local, so that arguments arrive in the form a peer would see,
  // and one that cannot travel fails in every case.
  const Bytes event =
      encodeForWire({Event::Call, view.id, method, Values(args.begin(), args.end())});
  const Delivery delivery =
      room_protocol::isBulkCall(method.view()) ? Delivery::Bulk : Delivery::Reliable;
  // Posted before the local run, so that events which the method posts itself reach the peers
  // after this call. Without a value in `away` no peer gets it.
  if (away && inRoom) post(*away, event, delivery, Transport::kEveryone);
  if (here) received(local.actorNumber, event);
}

bool RealtimeClient::handleCall(const Values& event) {
  const auto* id = entry<int>(event, 1);
  const auto* name = entry<std::string>(event, 2);
  const auto* args = entry<Values>(event, 3);
  if (!id || !name || !args || !room_protocol::isRemoteCall(*name)) return false;
  // Any peer can send any name, so a reply that speaks for the master is checked against the
  // sender.
  if (room_protocol::isMasterReply(*name) && !sender->isMaster()) return false;
  const Ref<NetworkView> view = findView(*id);
  if (!view) return true;  // it crossed with the object's removal

  bool fitted = false;
  const auto& components = view->object().components();
  // Goes by index and asks for the size each time, since a called method may add components. Every
  // method that fits is run, on all components, and one fit is enough for success.
  for (std::size_t i = 0; i < components.size(); ++i) {
    for (const Method& method : components[i]->type().methods) {
      if (method.name.view() != *name || std::cmp_greater(args->size(), method.parameterCount))
        continue;
      if (!method.accepts(*args)) continue;
      components[i]->call(method, *args);
      fitted = true;
    }
  }
  return fitted;
}

Ref<Object> RealtimeClient::instantiate(std::string_view path, Vec3 position, Quat rotation,
                                        const Values& data, int owner) {
  if (status != Status::Offline && !inRoom) return nullptr;
  const Template source = Template::find(path);
  if (!source || !source.root().get<NetworkView>()) {
    logWarning("there is no network template \"{}\"", path);
    return nullptr;
  }
  // The remainder names the maker and the multiple counts his views. With 4 views made, actor 3
  // gets 5003; a template with two views takes 5003 and 6003, and the next one starts at 7003. The
  // +1 keeps the ids out of the range below kActorSpan that scenes use.
  const int firstId = (viewsMade_ + 1) * kActorSpan + local.actorNumber % kActorSpan;
  viewsMade_ += static_cast<int>(source.root().allBelow<NetworkView>(Search::All).size());
  const Bytes event =
      encodeForWire({Event::Instantiate, path, position, rotation, data, owner == 0, firstId});
  if (inRoom) post(Transport::kOthers, event, Delivery::Reliable, Transport::kEveryone);
  // Builds the local copy from the same bytes that the peers get. If the event is refused, no view
  // has the id and the result is null.
  received(local.actorNumber, event);
  const Ref<NetworkView> view = findView(firstId);
  return view ? &view->object() : nullptr;
}

bool RealtimeClient::handleInstantiate(const Values& event) {
  const auto* path = entry<std::string>(event, 1);
  const auto* position = entry<Vec3>(event, 2);
  const auto* rotation = entry<Quat>(event, 3);
  const auto* data = entry<Values>(event, 4);
  const auto* forRoom = entry<bool>(event, 5);
  const auto* firstId = entry<int>(event, 6);
  if (!path || !position || !rotation || !data || !forRoom || !firstId) return false;
  // A room object keeps the ids of the master that made it, who may since have left.
  const bool senderIds =
      *firstId % kActorSpan == sender->actorNumber % kActorSpan || (*forRoom && sender->isMaster());
  // The upper bound leaves room to add kActorSpan for each further view without overflowing an
  // int.
  const bool ownId =
      *firstId >= kActorSpan && *firstId < (1 << 30) && !findView(*firstId) && senderIds;
  const Template source = Template::find(*path);
  if (!ownId || (*forRoom && !sender->isMaster()) || !source) return false;
  // A rotation of length zero, infinity or NaN is not normal and is refused, as it gives no
  // direction.
  const bool placeable = isFinite(*position) && std::isnormal(length(*rotation));
  if (!source.root().get<NetworkView>() || !placeable) return false;

  // Made out of the scene first, so that creation callbacks find their views ready.
  const auto staging = Object::makeTemplateRoot("");
  Object& object = source.instantiate(*position, *rotation, staging.get());
  int id = *firstId;
  for (const auto view : object.allBelow<NetworkView>(Search::All)) {
    // Views are numbered in the order of the search, which is the same for the same template, so
    // peers agree on all ids though the event carries just the first.
    view->id = std::exchange(id, id + kActorSpan);
    view->ownerActor_ = *forRoom ? 0 : sender->actorNumber;
    view->instantiated_ = true;
    view->data_ = *data;
    addView(*view);
  }
  // Enters the scene while `staging` still holds it, with ids, owners and data in place.
  object.setParent(nullptr);
  return true;
}

void RealtimeClient::destroy(Object& object) {
  const Ref<NetworkView> view = object.get<NetworkView>();
  // Peers obey just the controller or the master, and just for instantiated views, so other
  // removals are not posted. The local object goes either way.
  if (inRoom && view && view->instantiated_ && (view->isMine() || local.isMaster())) {
    post(Transport::kOthers, encodeForWire({Event::Destroy, view->id}), Delivery::Reliable,
         Transport::kEveryone);
  }
  object.destroy();
}

bool RealtimeClient::handleDestroy(const Values& event) {
  const auto* id = entry<int>(event, 1);
  const Ref<NetworkView> view = id ? findView(*id) : nullptr;
  // An unknown id is no error: the object may have been removed here while the event was on its
  // way.
  if (!view) return id != nullptr;
  if (!view->instantiated_ || !(controls(*sender, *view) || sender->isMaster())) return false;
  view->object().destroy();
  return true;
}

void RealtimeClient::streamStates() {
  for (const auto& [id, view] : views_) {
    // An object with several views streams through the one that get() finds, so its state is not
    // sent once per view.
    if (!view || !view->isMine() || view->object().get<NetworkView>() != view) continue;
    view->object().notify<StateStream>([&, id = id](StateStream& stream) {
      const Values state = stream.writeState();
      // A stream with nothing to tell costs no message.
      if (state.empty()) return;
      post(Transport::kOthers, encodeForWire({Event::State, id, transport->serverTime(), state}),
           Delivery::Unreliable, view->group);
    });
  }
}

bool RealtimeClient::handleState(const Values& event) {
  const auto* id = entry<int>(event, 1);
  const auto* sentAt = entry<double>(event, 2);
  const auto* state = entry<Values>(event, 3);
  // A time that is infinite or NaN is refused before a stream can calculate with it.
  if (!id || !sentAt || !state || !std::isfinite(*sentAt)) return false;
  const Ref<NetworkView> view = findView(*id);
  if (!view) return true;
  // Stricter than handleDestroy(): even the master may not send states for a view that another
  // player owns.
  if (!controls(*sender, *view)) return false;
  view->object().notify<StateStream>(
      [&](StateStream& stream) { stream.readState(*state, *sentAt); });
  return true;
}

}  // namespace skyrend
