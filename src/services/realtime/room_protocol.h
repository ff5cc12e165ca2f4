#pragma once

#include "services/realtime/room.h"

namespace skyrend::room_protocol {

// Every message is one list in the wire encoding whose first entry is its `Op`. Events between
// players travel inside as bytes, and properties as a list of [key, value encoded alone], so that
// the server carries both without reading them as the game does.

constexpr int kDefaultPort = 5055;
constexpr int kReliableChannel = 0;    ///< control, calls, instantiation and destruction
constexpr int kUnreliableChannel = 1;  ///< state updates, newest first and possibly lost
constexpr int kBulkChannel = 2;        ///< reliable, beside the calls: voice batches
constexpr int kChannels = 3;

constexpr int kMaxPlayers = 24;
constexpr std::size_t kMaxMessage = 16 * 1024;  ///< bytes; the server drops anything longer
constexpr int kHighestGroup = 255;
constexpr int kSilenceLimitMs = 10'000;  ///< a peer that answers nothing for this long is dropped
/// A client pings the room server once a second, and each end's acknowledgement of the other's
/// ping or answer shows that the link lives. ENet's own pings, a datagram and its acknowledgement
/// each way, are left for when those stop; at its default of half a second they doubled the
/// server's system calls that are not the relay.
constexpr int kLinkPingMs = 1'500;

/// Receivers of a relayed event, besides a player's own actor number.
constexpr int kToOthers = 0;
constexpr int kToAll = -1;
constexpr int kToMaster = -2;

enum class Op {
  // From a client.
  Login = 1,      ///< region, game version, user id, player name, join lobby, ticket
  CreateRoom,     ///< room, passcode
  JoinRoom,       ///< name, passcode
  LeaveRoom,      ///<
  SetProperties,  ///< actor (0 for the room), properties
  ChangeRoom,     ///< open, visible, maximum players: each none to keep
  Relay,          ///< receiver, interest group, event
  ChangeGroups,   ///< groups to leave, groups to join
  Ping,           ///< the client's clock
  // From the server.
  Welcome = 64,  ///< server time
  Refused,       ///< why; the server then disconnects
  RoomList,      ///< rooms, players online, players in rooms, rooms
  Entered,       ///< room, the joiner's actor number
  PlayerJoined,  ///< actor, name, already there, properties
  PlayerLeft,    ///< actor
  Properties,    ///< actor (0 for the room), properties
  Ready,         ///<
  JoinFailed,    ///< creating, code, reason
  Relayed,       ///< sender, event
  RoomChanged,   ///< open, visible, maximum players
  Pong,          ///< the client's clock as sent, server time
  /// Sender, event, sender, event and so on: unreliable events that waited for a listener, in the
  /// order in which they came, each as `Relayed` would carry it.
  RelayedStates,
};

/// The entries of the player events that the server checks; the game's realtime client writes them.
enum class EventKind { Call, Instantiate, Destroy, State };

/// Ids below this are placed in scenes; an actor's instantiated views have ids that leave its
/// number as the remainder.
constexpr int kActorSpan = 1000;

/// The calls of the room rules that were named before remote calls had to begin with "RPC_".
bool isRuleCall(std::string_view name);
/// Those of them that only the master client may send.
bool isMasterReply(std::string_view name);
/// The calls that only the master client may send: its replies, and the ban that ends a player's
/// battle.
inline bool isMasterCall(std::string_view name) { return isMasterReply(name) || name == "RPC_Ban"; }
/// Whether a peer may ask another to run the method of that name.
inline bool isRemoteCall(std::string_view name) {
  return name.starts_with("RPC_") || isRuleCall(name);
}
/// The calls that travel on the bulk channel, to one player of the caller's own side.
inline bool isBulkCall(std::string_view name) { return name == "RPC_NewSampleArrive"; }
constexpr std::size_t kMaxBulkEvent = 6 * 1024;  ///< bytes of one bulk call

/// Properties as the server keeps them: each value still in its wire encoding.
using RawProperties = std::map<std::string, Bytes, std::less<>>;

Values packProperties(const Properties& properties);
/// Values that do not decode are left out.
Properties unpackProperties(const Values& packed);
Values packRawProperties(const RawProperties& properties);
/// Empty if the list is not made of [text, bytes] pairs.
std::optional<RawProperties> unpackRawProperties(const Values& packed);

Values packRoom(const Room& room, const Values& properties);
/// Without its properties, which `unpackProperties` reads from entry 5.
std::optional<Room> unpackRoom(const Value& packed);

/// A room name made in the browser has fields joined by '~'; the fourth is the passcode.
constexpr char kNameSeparator = '~';
constexpr int kPasscodeField = 3;
constexpr std::string_view kMaskedPasscode = "*";
struct SplitName {
  std::string name;  ///< with the passcode masked
  std::string passcode;
};
/// The name that the lobby shows, and the passcode that was in it.
SplitName splitPasscode(std::string_view name);

/// Message entry `index` if it has exactly that type.
template <class T>
const T* entry(const Values& message, std::size_t index) {
  return index < message.size() ? message[index].exactly<T>() : nullptr;
}

}  // namespace skyrend::room_protocol
