/*
 * Keeps the lobbies and rooms and decides which messages pass between players. received() is the
 * way in: it checks size and rate, decodes the message and picks the handler for its operation,
 * and what fails is counted through drop(). Players come in through enter() and go through
 * leaveRoom(); relay() forwards game events once admits() has checked them against the room's
 * record of objects. lobbyChanged() just marks lobbies, so tick() has to be called regularly for
 * their lists to go out. Peers point at rooms that lobbies_ owns, so a room is erased after its
 * last player has left.
 */
#include "server/rooms/room_server.h"

#include "services/realtime/transport.h"
#include "services/realtime/wire.h"

namespace skyrend {

using namespace room_protocol;

namespace {

constexpr double kLobbyUpdateInterval = 1;  // s, at most one room list a second to each lobby
constexpr double kPasscodePause = 1;        // s before a peer may try another passcode
constexpr double kBurst = 2;                // a peer may send this many seconds' worth at once
// A view id carries its maker's number as its remainder by kActorSpan, so an actor's number has to
// stay below the span.
constexpr int kHighestActor = kActorSpan - 1;
constexpr int kHighestViewId = 1 << 30;
constexpr int kMostObjectsPerPlayer = 2000;  // in the cache at once, the room's included

// The key of a lobby: players meet if both region and version agree. liveRooms() cuts the key
// apart again at the first line break.
std::string lobbyOf(const std::string& region, const std::string& gameVersion) {
  return region + '\n' + gameVersion;
}

}  // namespace

std::string DropCounters::describe() const {
  // Indexed by the value of Dropped, so the order must follow that enum. A new reason needs its
  // name at the same place.
  static constexpr std::array<std::string_view, static_cast<std::size_t>(Dropped::Count)> kNames{
      "oversized",         "malformed",    "flood",          "unauthorised",
      "not a remote call", "master only",  "forged id",      "not the controller",
      "another player",    "unknown view", "wrong passcode", "other side"};
  std::string text;
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    // The counters are independent of each other, so no ordering between them is needed; the text
    // is no exact snapshot.
    const auto count = counts[i].load(std::memory_order_relaxed);
    if (count > 0) text += fmt::format("{}{} {}", text.empty() ? "" : ", ", kNames[i], count);
  }
  return text;
}

// What the server knows of one connection, from connected() to disconnected(). login() fills in
// the identity and the lobby; enter() sets the room and the actor together, and leaveRoom() clears
// both.
struct RoomServer::Peer {
  int id = 0;
  bool loggedIn = false;
  std::string lobby;
  bool inLobby = false;
  // The client's own word, unlike the account. It serves to keep the same user from being in a
  // room twice.
  std::string userId;
  std::string account;  ///< as the ticket names it
  std::string name;
  // Null outside a room. Not owned: the room lives in lobbies_.
  Room* room = nullptr;
  int actor = 0;
  // The interest groups that this peer hears; emptied on entering a room.
  std::bitset<kHighestGroup + 1> groups;
  // What is left of the allowance that withinRate() refills and spends.
  double messageTokens = 0;
  double byteTokens = 0;
  double lastRefill = 0;
  double nextPasscodeTry = 0;
};

/// The views of one instantiation: its first id and each `kActorSpan` above it until the next.
struct RoomServer::ViewRange {
  int creator = 0;
  bool forRoom = false;
  // False once the object is destroyed or its maker has left. The entry itself stays, so that its
  // first id cannot be claimed again while the room lasts.
  bool alive = true;
};

// One battle and what a late joiner must be told of it. It exists from createRoom() until its last
// actor leaves.
struct RoomServer::Room {
  std::string lobby;
  std::string name;  ///< as the lobby lists it, with any passcode masked
  // Empty if the room can be joined without one.
  std::string passcode;
  int maxPlayers = kMaxPlayers;
  bool open = true;
  bool visible = true;
  RawProperties properties;
  // Names the properties that the lobby's list shows; the others reach just the players inside.
  std::vector<std::string> lobbyKeys;
  struct Actor {
    int peer = 0;
    std::string userId;
    std::string account;
    std::string name;
    RawProperties properties;
  };
  std::map<int, Actor> actors;  ///< the lowest number is the master client
  // Only rises, so a number is not given out twice in a room and the master is the one who has
  // been there longest.
  int nextActor = 1;
  struct Cached {
    int firstId;
    int creator;
    bool forRoom;
    // The event exactly as its maker sent it, replayed to those who enter later.
    Bytes event;
  };
  std::vector<Cached> cache;  ///< instantiations in the order made, for late joiners
  // The remainder comes first so that one maker's instantiations lie side by side in the order of
  // their ids, which controller() relies on.
  std::map<std::pair<int, int>, ViewRange> ranges;  ///< by remainder and first id

  // 0 stands for nobody, as actors are numbered from 1.
  int master() const { return actors.empty() ? 0 : actors.begin()->first; }
  int playerCount() const { return static_cast<int>(actors.size()); }
};

// Wraps the event once for all its receivers, with the sender's number as the server knows it.
void RoomOutbox::sendUnreliable(const std::vector<int>& peers, int sender, const Bytes& event) {
  send(peers, kUnreliableChannel, encodeForWire({Op::Relayed, sender, event}));
}

RoomServer::RoomServer(Options options, const TicketKey& tickets, RoomOutbox& outbox)
    : options_(std::move(options)), tickets_(tickets), outbox_(outbox) {}

RoomServer::~RoomServer() = default;

// Null for an id that is not connected. The pointer holds until disconnected() erases the entry.
RoomServer::Peer* RoomServer::peer(int id) {
  const auto found = peers_.find(id);
  return found == peers_.end() ? nullptr : found->second.get();
}

void RoomServer::drop(Dropped reason) { dropped_.add(reason); }

void RoomServer::send(const std::vector<int>& peers, int channel, const Values& message) {
  if (!peers.empty()) outbox_.send(peers, channel, encodeForWire(message));
}

// Counts the whole server, across lobbies. Hidden rooms count as well, though sendRoomList()
// leaves them out of its list.
ServerCounts RoomServer::counts() const {
  ServerCounts counts;
  for (const auto& [id, peer] : peers_) {
    counts.playersOnline += peer->loggedIn;
    counts.playersInRooms += peer->room != nullptr;
  }
  for (const auto& [lobby, rooms] : lobbies_) counts.rooms += static_cast<int>(rooms.size());
  return counts;
}

// Peers

void RoomServer::connected(int id) {
  auto& made = peers_[id];
  made = std::make_unique<Peer>();
  made->id = id;
  // A new peer starts with full allowances, so that the burst of messages on joining is not taken
  // for a flood.
  made->messageTokens = options_.messagesPerSecond * kBurst;
  made->byteTokens = options_.bytesPerSecond * kBurst;
  made->lastRefill = now_;
}

void RoomServer::disconnected(int id) {
  Peer* gone = peer(id);
  if (!gone) return;
  // Leaving the room needs the peer's entry, and the next line reads its lobby, so the erasure
  // comes last.
  if (gone->room) leaveRoom(*gone);
  if (gone->loggedIn) lobbyChanged(gone->lobby);
  peers_.erase(id);
}

// A token allowance, one for messages and one for bytes. At 50 messages a second it holds at most
// 100; a peer that has used them up and waits 0.1 s may send 5 more. Both allowances must suffice,
// and a refused message costs nothing.
bool RoomServer::withinRate(Peer& peer, std::size_t size, double now) {
  // Time that seems to run backwards refills nothing, rather than taking tokens away.
  const double elapsed = std::max(0.0, now - peer.lastRefill);
  peer.lastRefill = now;
  peer.messageTokens = std::min(options_.messagesPerSecond * kBurst,
                                peer.messageTokens + elapsed * options_.messagesPerSecond);
  peer.byteTokens = std::min(options_.bytesPerSecond * kBurst,
                             peer.byteTokens + elapsed * options_.bytesPerSecond);
  if (peer.messageTokens < 1 || peer.byteTokens < static_cast<double>(size)) return false;
  peer.messageTokens -= 1;
  peer.byteTokens -= static_cast<double>(size);
  return true;
}

void RoomServer::received(int id, int channel, std::span<const std::uint8_t> bytes, double now,
                          std::int64_t unixNow) {
  // Kept for connected(), which is not told the time.
  now_ = now;
  Peer* from = peer(id);
  if (!from) return;
  // The cheap checks come first: the bytes are not decoded before their size and rate have been
  // accepted.
  if (bytes.size() > kMaxMessage) return drop(Dropped::Oversized);
  if (!withinRate(*from, bytes.size(), now)) return drop(Dropped::Flood);
  const auto message = decodeFromWire(bytes, WirePlayers::Numbers);
  const int* op = message ? entry<int>(*message, 0) : nullptr;
  if (!op) return drop(Dropped::Malformed);
  // Before login no other operation passes, so the handlers can count on a lobby and an identity.
  if (!from->loggedIn && *op != static_cast<int>(Op::Login)) return drop(Dropped::Unauthorised);
  switch (static_cast<Op>(*op)) {
    case Op::Login: return login(*from, *message, now, unixNow);
    case Op::CreateRoom: return createRoom(*from, *message);
    case Op::JoinRoom: return joinRoom(*from, *message, now);
    case Op::LeaveRoom: return from->room ? leaveRoom(*from) : drop(Dropped::Malformed);
    case Op::SetProperties: return setProperties(*from, *message);
    case Op::ChangeRoom: return changeRoom(*from, *message);
    case Op::Relay: return relay(*from, channel, *message);
    case Op::ChangeGroups: return changeGroups(*from, *message);
    case Op::Ping: return ping(*from, *message, now);
    default: return drop(Dropped::Malformed);
  }
}

void RoomServer::login(Peer& peer, const Values& message, double now, std::int64_t unixNow) {
  const auto* region = entry<std::string>(message, 1);
  const auto* gameVersion = entry<std::string>(message, 2);
  const auto* userId = entry<std::string>(message, 3);
  const auto* name = entry<std::string>(message, 4);
  const auto* joinLobby = entry<bool>(message, 5);
  const auto* ticket = entry<std::string>(message, 6);
  // A second login is refused here, so a peer cannot change its lobby or account while it is in a
  // room.
  if (peer.loggedIn || !region || !gameVersion || !userId || !name || !joinLobby || !ticket) {
    return drop(Dropped::Malformed);
  }
  // Tells the client why before it is cut off. Malformed logins above are just dropped, and the
  // connection stays.
  const auto refuse = [&](std::string reason) {
    drop(Dropped::Unauthorised);
    send({peer.id}, kReliableChannel, {Op::Refused, std::move(reason)});
    outbox_.disconnect(peer.id);
  };
  // Also keeps the lobby's key in order, since the region in it must be one of the configured
  // names.
  if (std::ranges::find(options_.regions, *region) == options_.regions.end()) {
    return refuse(fmt::format("this server holds no lobby for the region {}", *region));
  }
  const std::optional<Ticket> vouched = tickets_.verify(*ticket, unixNow);
  if (!vouched) return refuse("the ticket is not valid: sign in again");
  if (userId->empty()) return refuse("a user id is needed");

  // Nothing is stored before the last check has passed, so a refused login leaves the peer as it
  // was.
  peer.loggedIn = true;
  peer.lobby = lobbyOf(*region, *gameVersion);
  peer.inLobby = *joinLobby;
  peer.userId = *userId;
  // Taken from the verified ticket and not from the message; liveRooms() reports players by this
  // name.
  peer.account = vouched->account;
  peer.name = *name;
  send({peer.id}, kReliableChannel, {Op::Welcome, now});
  lobbyChanged(peer.lobby);
  // Sent at once, so that a newcomer need not wait for the next tick.
  if (peer.inLobby) sendRoomList(peer.lobby, {peer.id});
}

// Rooms

void RoomServer::refuse(Peer& peer, bool creating, int code, std::string_view reason) {
  // Unlike the refusal of a login, this keeps the connection, and the client may try again.
  send({peer.id}, kReliableChannel, {Op::JoinFailed, creating, code, reason});
}

void RoomServer::createRoom(Peer& peer, const Values& message) {
  const auto* packed = message.size() > 1 ? &message[1] : nullptr;
  const auto* passcode = entry<std::string>(message, 2);
  const auto asked = packed ? unpackRoom(*packed) : std::nullopt;
  // The fifth entry is read only after unpackRoom() has accepted the packed room. The properties
  // stay in their raw form, since the server just stores and passes them on.
  const auto properties =
      asked ? unpackRawProperties(*entry<Values>(*packed->exactly<Values>(), 5)) : std::nullopt;
  if (!asked || !passcode || !properties) return drop(Dropped::Malformed);
  if (peer.room) return refuse(peer, true, RoomError::kInvalid, "already in a room");
  if (asked->maxPlayers < 0) return refuse(peer, true, RoomError::kInvalid, "a negative size");

  // A room without a name is called "room 1", "room 2" and so on. A passcode may come inside the
  // name; it is split off so that the lobby lists the masked name.
  auto split =
      splitPasscode(asked->name.empty() ? fmt::format("room {}", ++roomsMade_) : asked->name);
  auto& lobby = lobbies_[peer.lobby];
  if (lobby.contains(split.name)) {
    return refuse(peer, true, RoomError::kNameTaken, "a room of that name exists");
  }
  auto room = std::make_unique<Room>();
  room->lobby = peer.lobby;
  room->name = split.name;
  // A passcode sent on its own wins over one that was in the name.
  room->passcode = passcode->empty() ? split.passcode : *passcode;
  // 0 asks for the server's limit, and a greater number is cut down to it. With a limit of 16, 0
  // and 40 both give 16, and 8 stays 8.
  room->maxPlayers = asked->maxPlayers == 0 ? options_.maxPlayers
                                            : std::min(asked->maxPlayers, options_.maxPlayers);
  room->open = asked->open;
  room->visible = asked->visible;
  room->properties = *properties;
  room->lobbyKeys = asked->lobbyKeys;
  // Taken before the pointer moves into the map; the room itself stays where it is on the heap, so
  // the reference holds.
  Room& made = *room;
  lobby[split.name] = std::move(room);
  enter(peer, made);
}

void RoomServer::joinRoom(Peer& peer, const Values& message, double now) {
  const auto* name = entry<std::string>(message, 1);
  const auto* passcode = entry<std::string>(message, 2);
  if (!name || !passcode) return drop(Dropped::Malformed);
  if (peer.room) return refuse(peer, false, RoomError::kInvalid, "already in a room");
  // Rooms are stored under their masked names, so the name asked for has to be split in the same
  // way.
  const auto split = splitPasscode(*name);
  auto& lobby = lobbies_[peer.lobby];
  const auto found = lobby.find(split.name);
  if (found == lobby.end()) return refuse(peer, false, RoomError::kNoSuchRoom, "no such room");
  Room& room = *found->second;
  if (!room.open) return refuse(peer, false, RoomError::kClosed, "the room is closed");
  // A room whose actor numbers are used up counts as full too, however few are inside, because
  // numbers are not reused.
  if (room.playerCount() >= room.maxPlayers || room.nextActor > kHighestActor) {
    return refuse(peer, false, RoomError::kFull, "the room is full");
  }
  const bool userThere = std::ranges::any_of(
      room.actors, [&](const auto& actor) { return actor.second.userId == peer.userId; });
  if (userThere) return refuse(peer, false, RoomError::kUserIdInUse, "that user is in the room");
  if (!room.passcode.empty()) {
    const std::string& given = passcode->empty() ? split.passcode : *passcode;
    // During the pause even the right passcode is refused, and the refusal starts the pause anew.
    // After a wrong try at 10 s, a try at 10.5 s fails and the next can succeed from 11.5 s on.
    if (now < peer.nextPasscodeTry || given != room.passcode) {
      peer.nextPasscodeTry = now + kPasscodePause;
      drop(Dropped::WrongPasscode);
      return refuse(peer, false, RoomError::kWrongPasscode, "wrong passcode");
    }
  }
  enter(peer, room);
}

// Brings the joiner up to date in a fixed order: the room, the players, the objects, then Ready.
// The joiner is added to the actors last, so that the news of the arrival goes to the others
// alone. Callers have checked that the peer is in no room.
void RoomServer::enter(Peer& peer, Room& room) {
  const int actor = room.nextActor++;
  peer.room = &room;
  peer.actor = actor;
  peer.groups.reset();
  const std::vector<int> joiner{peer.id};
  // One is added for the joiner, who is not among the actors yet.
  Values roomEntry = packRoom({.name = room.name,
                               .playerCount = room.playerCount() + 1,
                               .maxPlayers = room.maxPlayers,
                               .open = room.open,
                               .visible = room.visible,
                               .lobbyKeys = room.lobbyKeys},
                              packRawProperties(room.properties));
  send(joiner, kReliableChannel, {Op::Entered, std::move(roomEntry), actor});
  // The flag tells the joiner that these were there before; the others get it as false for the
  // joiner.
  for (const auto& [number, there] : room.actors) {
    send(joiner, kReliableChannel,
         {Op::PlayerJoined, number, there.name, true, packRawProperties(there.properties)});
  }
  // Room objects come as if from the master of now, who may not be the one that made them.
  for (const auto& cached : room.cache) {
    const int sender = cached.forRoom ? room.master() : cached.creator;
    outbox_.send(joiner, kReliableChannel, encodeForWire({Op::Relayed, sender, cached.event}));
  }
  send(joiner, kReliableChannel, {Op::Ready});
  // No actor has the number 0, so peersOf() leaves nobody out here.
  send(peersOf(room, 0), kReliableChannel, {Op::PlayerJoined, actor, peer.name, false, Values{}});
  room.actors[actor] = {peer.id, peer.userId, peer.account, peer.name, {}};
  lobbyChanged(room.lobby);
}

// Takes the peer out of its room, which must not be null. If it was the master, the lowest number
// that remains takes over without a message of its own.
void RoomServer::leaveRoom(Peer& peer) {
  // Cleared first, so that the calls below already see the peer as back in the lobby.
  Room& room = *std::exchange(peer.room, nullptr);
  const int actor = std::exchange(peer.actor, 0);
  room.actors.erase(actor);
  // A player's objects go with the player; the room's stay.
  std::erase_if(room.cache,
                [&](const auto& cached) { return cached.creator == actor && !cached.forRoom; });
  // The ranges are marked and not erased, so later events for these views are refused.
  for (auto& [key, range] : room.ranges) {
    if (range.creator == actor && !range.forRoom) range.alive = false;
  }
  send(peersOf(room, 0), kReliableChannel, {Op::PlayerLeft, actor});
  lobbyChanged(room.lobby);
  // After the erasure `room` no longer exists, so what needs it has to come before. The list is
  // sent last and so no longer shows the room.
  if (room.actors.empty()) {
    const std::string name = room.name;  // the room goes with its entry
    lobbies_[room.lobby].erase(name);
  }
  if (peer.inLobby) sendRoomList(peer.lobby, {peer.id});
}

void RoomServer::setProperties(Peer& peer, const Values& message) {
  const auto* actor = entry<int>(message, 1);
  const auto* packed = entry<Values>(message, 2);
  const auto changes = packed ? unpackRawProperties(*packed) : std::nullopt;
  if (!actor || !changes || !peer.room) return drop(Dropped::Malformed);
  // 0 stands for the room itself; another number has to be the sender's own.
  if (*actor != 0 && *actor != peer.actor) return drop(Dropped::OtherPlayer);
  Room& room = *peer.room;
  RawProperties& properties = *actor == 0 ? room.properties : room.actors[peer.actor].properties;
  bool listed = false;
  // Merges: keys that are not named keep their values.
  for (const auto& [key, value] : *changes) {
    properties[key] = value;
    // Worth a new list only if the lobby shows the key, and players' own properties are not shown
    // there.
    listed =
        listed || (*actor == 0 && std::ranges::find(room.lobbyKeys, key) != room.lobbyKeys.end());
  }
  send(peersOf(room, peer.actor), kReliableChannel, {Op::Properties, *actor, *packed});
  if (listed) lobbyChanged(room.lobby);
}

void RoomServer::changeRoom(Peer& peer, const Values& message) {
  if (!peer.room || message.size() != 4) return drop(Dropped::Malformed);
  // Reads an optional flag: none leaves the field as it is, and a value of another type makes the
  // message malformed.
  const auto flag = [&](std::size_t index, bool& field) {
    if (const bool* value = entry<bool>(message, index)) field = *value;
    return message[index].isNone() || message[index].exactly<bool>();
  };
  Room& room = *peer.room;
  const int* maxPlayers = entry<int>(message, 3);
  if (maxPlayers && (*maxPlayers < 0 || *maxPlayers > options_.maxPlayers)) {
    return drop(Dropped::Malformed);
  }
  // Used just to hold the flags until the whole message has proved valid, so that a bad entry
  // changes nothing.
  Room changed = {};
  changed.open = room.open;
  changed.visible = room.visible;
  if (!flag(1, changed.open) || !flag(2, changed.visible) || !(maxPlayers || message[3].isNone())) {
    return drop(Dropped::Malformed);
  }
  room.open = changed.open;
  room.visible = changed.visible;
  // A limit below the number of players sends nobody away; it just keeps joinRoom() from letting
  // more in.
  if (maxPlayers) room.maxPlayers = *maxPlayers == 0 ? options_.maxPlayers : *maxPlayers;
  send(peersOf(room, 0), kReliableChannel,
       {Op::RoomChanged, room.open, room.visible, room.maxPlayers});
  lobbyChanged(room.lobby);
}

void RoomServer::changeGroups(Peer& peer, const Values& message) {
  const auto* leave = entry<Values>(message, 1);
  const auto* join = entry<Values>(message, 2);
  if (!leave || !join || !peer.room) return drop(Dropped::Malformed);
  // The numbers index a bitset, which throws on a position beyond its end, so they are checked
  // before a group is touched.
  const auto valid = [](const Values& groups) {
    return std::ranges::all_of(groups, [](const Value& group) {
      const int* number = group.exactly<int>();
      return number && *number >= 0 && *number <= kHighestGroup;
    });
  };
  if (!valid(*leave) || !valid(*join)) return drop(Dropped::Malformed);
  // Leaving comes before joining, so a group that is in both lists ends up joined.
  for (const Value& group : *leave) peer.groups.reset(*group.exactly<int>());
  for (const Value& group : *join) peer.groups.set(*group.exactly<int>());
}

void RoomServer::ping(Peer& peer, const Values& message, double now) {
  const auto* clientTime = entry<double>(message, 1);
  if (!clientTime) return drop(Dropped::Malformed);
  // The client's own time comes back unchanged beside the server's, so that it can work out the
  // delay and the difference between the clocks.
  send({peer.id}, kReliableChannel, {Op::Pong, *clientTime, now});
}

// The relay

void RoomServer::relay(Peer& peer, int channel, const Values& message) {
  const int* receiver = entry<int>(message, 1);
  const int* group = entry<int>(message, 2);
  const Bytes* bytes = entry<Bytes>(message, 3);
  // kToMaster is the lowest receiver there is; the positive ones are actor numbers.
  if (!receiver || !group || !bytes || !peer.room || *group < 0 || *group > kHighestGroup ||
      *receiver < kToMaster) {
    return drop(Dropped::Malformed);
  }
  // Decoded just to be checked. The receivers get the sender's bytes as they came.
  const auto event = decodeFromWire(*bytes, WirePlayers::Numbers);
  if (!event) return drop(Dropped::Malformed);
  Room& room = *peer.room;
  // Besides checking, this records objects made and destroyed. It has to run even for an event
  // that turns out to have no receiver, or late joiners would get the wrong objects. It also
  // counts its own refusals.
  if (!admits(room, peer.actor, channel, *event, *bytes)) return;
  if (channel == kBulkChannel && !sameSide(room, peer.actor, *receiver)) {
    return drop(Dropped::OtherSide);
  }

  // A member that is reused, so that relaying does not allocate a new list for each event.
  std::vector<int>& to = relayTo_;
  to.clear();
  // Groups narrow down just these two receivers; an event for one player or the master reaches
  // them whatever their groups. kToAll includes the sender.
  if (*receiver == kToOthers || *receiver == kToAll) {
    for (const auto& [number, actor] : room.actors) {
      if (number == peer.actor && *receiver == kToOthers) continue;
      if (*group == Transport::kEveryone || peers_.at(actor.peer)->groups.test(*group)) {
        to.push_back(actor.peer);
      }
    }
  } else {
    const int actor = *receiver == kToMaster ? room.master() : *receiver;
    // The player may have left while the message was on its way; then it goes nowhere and is not
    // counted as dropped.
    const auto found = room.actors.find(actor);
    if (found != room.actors.end()) to.push_back(found->second.peer);
  }
  if (to.empty()) return;
  if (channel == kUnreliableChannel) {
    outbox_.sendUnreliable(to, peer.actor, *bytes);
  } else {
    outbox_.send(to, channel, encodeForWire({Op::Relayed, peer.actor, *bytes}));
  }
}

/// Whether the receiver is one player who stands on the sender's side.
bool RoomServer::sameSide(const Room& room, int sender, int receiver) const {
  const auto from = room.actors.find(sender);
  const auto to = room.actors.find(receiver);
  // Receivers that stand for several players, or for the master, are not positive and fail here.
  if (receiver <= 0 || from == room.actors.end() || to == room.actors.end()) return false;
  const auto side = from->second.properties.find("mySide");
  const auto theirs = to->second.properties.find("mySide");
  // A side that is not set matches nothing, not even another that is missing. The values are
  // compared in their raw form, without decoding.
  return side != from->second.properties.end() && theirs != to->second.properties.end() &&
         side->second == theirs->second;
}

// Finds who may send the state of a view, by looking for the instantiation it belongs to. Were
// kActorSpan 1000, with ranges starting at 1003 and 4003, view 3003 would have remainder 3; the
// first range past it is 4003, and one step back gives 1003, whose maker controls it.
std::optional<int> RoomServer::controller(const Room& room, int viewId) const {
  if (viewId < kActorSpan) return room.master();  // placed in the scene
  const int remainder = viewId % kActorSpan;
  auto found = room.ranges.upper_bound({remainder, viewId});
  // No range starts at or below the view, and stepping back from the first would be invalid.
  if (found == room.ranges.begin()) return std::nullopt;
  --found;
  // The step back may land among another player's ranges: with 1003 as the only one, view 1004
  // finds it, but its remainder is 3 and not 4.
  if (found->first.first != remainder || !found->second.alive) return std::nullopt;
  return found->second.forRoom ? room.master() : found->second.creator;
}

// Decides whether an event may be passed on, by its kind, and keeps the record of objects up to
// date. The room is changed only after an event's last check, so a refused one leaves no trace but
// its count.
bool RoomServer::admits(Room& room, int sender, int channel, const Values& event,
                        const Bytes& bytes) {
  const int* kind = entry<int>(event, 0);
  const int* id = entry<int>(event, 1);
  const bool master = sender == room.master();
  const auto refuse = [&](Dropped reason) {
    drop(reason);
    return false;
  };
  // The other kinds carry an id in this place; an instantiation has its path there.
  if (!kind || (!id && *kind != static_cast<int>(EventKind::Instantiate))) {
    return refuse(Dropped::Malformed);
  }
  switch (static_cast<EventKind>(*kind)) {
    case EventKind::Call: {
      const auto* name = entry<std::string>(event, 2);
      if (!name || !entry<Values>(event, 3)) return refuse(Dropped::Malformed);
      if (!isRemoteCall(*name)) return refuse(Dropped::NotRemoteCall);
      if (isMasterCall(*name) && !master) return refuse(Dropped::MasterOnly);
      // Works both ways: bulk calls must use the bulk channel, and other calls must not.
      if (isBulkCall(*name) != (channel == kBulkChannel)) return refuse(Dropped::Malformed);
      if (isBulkCall(*name) && bytes.size() > kMaxBulkEvent) return refuse(Dropped::Oversized);
      return true;
    }
    case EventKind::Instantiate: {
      const auto* path = entry<std::string>(event, 1);
      const auto* position = entry<Vec3>(event, 2);
      const auto* rotation = entry<Quat>(event, 3);
      const auto* forRoom = entry<bool>(event, 5);
      const auto* firstId = entry<int>(event, 6);
      // Instantiations must come on the reliable channel, as later events depend on them, and a
      // position that is not finite is turned away.
      if (!path || !position || !rotation || !entry<Values>(event, 4) || !forRoom || !firstId ||
          channel != kReliableChannel || !isFinite(*position)) {
        return refuse(Dropped::Malformed);
      }
      const int remainder = *firstId % kActorSpan;
      // Were kActorSpan 1000, player 3 could take 1003 or 2003, but not 3, which belongs to the
      // scene, nor 1004, which is another's. An id once used stays taken, even after its object is
      // gone.
      const bool own = *firstId >= kActorSpan && *firstId < kHighestViewId &&
                       remainder == sender % kActorSpan &&
                       !room.ranges.contains({remainder, *firstId});
      if (!own) return refuse(Dropped::ForgedId);
      if (*forRoom && !master) return refuse(Dropped::MasterOnly);
      // Counts by maker, so objects a master makes for the room weigh on that master's share.
      // Destroyed ones have left the cache and free their places.
      const auto made = std::ranges::count(room.cache, sender, &Room::Cached::creator);
      if (made >= kMostObjectsPerPlayer) return refuse(Dropped::Flood);
      // Both records are made together: the range answers who controls the views, and the cache
      // serves those who join later.
      room.ranges[{remainder, *firstId}] = {sender, *forRoom, true};
      room.cache.push_back({*firstId, sender, *forRoom, bytes});
      return true;
    }
    case EventKind::Destroy: {
      // Works by the first id, so an object is destroyed whole and not view by view.
      const auto cached = std::ranges::find(room.cache, *id, &Room::Cached::firstId);
      if (cached == room.cache.end()) return refuse(Dropped::UnknownView);
      // The master may destroy anything in the room; others just what they made for themselves.
      if (!master && (cached->forRoom || cached->creator != sender)) {
        return refuse(Dropped::NotController);
      }
      // The range stays behind as dead, so states that arrive late find no controller and are
      // refused.
      room.ranges[{*id % kActorSpan, *id}].alive = false;
      room.cache.erase(cached);
      return true;
    }
    case EventKind::State: {
      if (!entry<double>(event, 2) || !entry<Values>(event, 3)) return refuse(Dropped::Malformed);
      // Follows the present master for the scene's and the room's objects, so a new master can
      // send their states at once.
      const auto controlling = controller(room, *id);
      if (!controlling) return refuse(Dropped::UnknownView);
      if (*controlling != sender) return refuse(Dropped::NotController);
      return true;
    }
  }
  // Kinds that the switch does not know end here.
  return refuse(Dropped::Malformed);
}

// Lobbies

std::vector<int> RoomServer::peersOf(const Room& room, int except) const {
  // Passing 0 as `except` gives the whole room.
  std::vector<int> peers;
  for (const auto& [number, actor] : room.actors) {
    if (number != except) peers.push_back(actor.peer);
  }
  return peers;
}

void RoomServer::lobbyChanged(const std::string& lobby) {
  // Counts of players are the whole server's, so every lobby hears of any change.
  for (const auto& [id, peer] : peers_) {
    // Marks just the lobbies where somebody is listening. The set swallows repeats, so many
    // changes within a second still give one list.
    if (peer->inLobby && !peer->room) changedLobbies_.insert(peer->lobby);
  }
  changedLobbies_.insert(lobby);
}

void RoomServer::sendRoomList(const std::string& lobby, const std::vector<int>& peers) {
  Values list;
  for (const auto& [name, room] : lobbies_[lobby]) {
    // Hidden rooms can still be joined by name, as joinRoom() does not look at this flag.
    if (!room->visible) continue;
    RawProperties shown;
    // Other properties are held back from the lobby, and a key that the room has no value for is
    // simply left out.
    for (const std::string& key : room->lobbyKeys) {
      const auto found = room->properties.find(key);
      if (found != room->properties.end()) shown.insert(*found);
    }
    list.push_back(packRoom({.name = room->name,
                             .playerCount = room->playerCount(),
                             .maxPlayers = room->maxPlayers,
                             .open = room->open,
                             .visible = room->visible,
                             .lobbyKeys = room->lobbyKeys},
                            packRawProperties(shown)));
  }
  const ServerCounts counts = this->counts();
  send(peers, kReliableChannel,
       {Op::RoomList, std::move(list), counts.playersOnline, counts.playersInRooms, counts.rooms});
}

std::vector<LiveRoom> RoomServer::liveRooms() const {
  std::vector<LiveRoom> live;
  for (const auto& [lobby, rooms] : lobbies_) {
    // The region ends at the first line break: "eu\n1.2" gives "eu" and "1.2".
    const std::size_t split = lobby.find('\n');
    for (const auto& [name, room] : rooms) {
      // The master's account is read from the first actor below, so there has to be one.
      if (room->actors.empty()) continue;
      LiveRoom& reported = live.emplace_back(LiveRoom{
          .region = lobby.substr(0, split),
          .gameVersion = lobby.substr(split + 1),
          .name = room->name,
          .master = room->actors.begin()->second.account,
          .maxPlayers = room->maxPlayers,
          .open = room->open,
          .visible = room->visible,
          .passcode = !room->passcode.empty(),
      });
      for (const auto& [number, actor] : room->actors) {
        reported.players.push_back(actor.account);
        const auto side = actor.properties.find("mySide");
        const auto value = side == actor.properties.end()
                               ? std::nullopt
                               : decodeFromWire(side->second, WirePlayers::Numbers);
        // The property has to hold exactly one whole number. 1 counts for the allies and 2 for the
        // axis; a player with another value or none is listed without a side.
        const int* chosen = value && value->size() == 1 ? value->front().exactly<int>() : nullptr;
        if (chosen && *chosen == 1) ++reported.allies;
        if (chosen && *chosen == 2) ++reported.axis;
      }
    }
  }
  // A room that the directory could never name stays out, and with it the harm its name would do.
  std::erase_if(live, [](const LiveRoom& room) { return !room.reportable(); });
  return live;
}

void RoomServer::tick(double now) {
  now_ = now;
  // Marked lobbies stay marked until the interval is over, so a change is delayed and not lost.
  if (now < nextLobbyUpdate_ || changedLobbies_.empty()) return;
  nextLobbyUpdate_ = now + kLobbyUpdateInterval;
  // The set is emptied before the lists go out, so what is marked from now on waits for the next
  // round.
  for (const std::string& lobby : std::exchange(changedLobbies_, {})) {
    std::vector<int> listening;
    for (const auto& [id, peer] : peers_) {
      // Players in a room get no lists; leaveRoom() sends them a fresh one when they return to the
      // lobby.
      if (peer->lobby == lobby && peer->inLobby && !peer->room) listening.push_back(id);
    }
    if (!listening.empty()) sendRoomList(lobby, listening);
  }
}

}  // namespace skyrend
