#pragma once

#include "services/realtime/network_view.h"
#include "services/realtime/room.h"

namespace skyrend {

class Transport;

/// The client of the room server. Offline it plays a room of one: it reports itself connected and
/// master, and everything sent comes back through the wire encoding.
///
/// Its callbacks are messages to every active object, so a component lists those it wants among its
/// MESSAGES:
///
///     OnConnectedToMaster()            OnFailedToConnect(DisconnectCause)   OnDisconnected()
///     OnConnectionLost(DisconnectCause), after being connected, before OnDisconnected
///     OnReceivedRoomListUpdate()       OnJoinedRoom()
///     OnJoinRoomFailed(int code, std::string reason)    OnCreateRoomFailed(the same)
///     OnPlayerJoined(Ref<Player>)      OnPlayerLeft(Ref<Player>)
///     OnMasterChanged(Ref<Player>)     OnRoomPropertiesChanged()
///     OnPlayerPropertiesChanged(Ref<Player>)
class Realtime {
 public:
  struct Settings {
    std::string userId;
    bool autoJoinLobby = true;
    int sendRate = 10;      ///< sends a second, each taking all that waits
    int serializeRate = 5;  ///< state updates per second
  };

  /// Where the credentials may keep a ticket for the room server, for a player not signed in.
  static constexpr std::string_view kTicketKey = "room_ticket";

  // Connection.
  static Settings& settings();
  /// How `connect` reaches a server. Without one, connecting fails.
  static void setTransport(std::unique_ptr<Transport> transport);
  static void connect(const std::string& region, const std::string& gameVersion);
  /// Ends offline mode too. While idle or offline it raises no callback.
  static void disconnect();
  static void goOffline();
  static bool offline();
  static bool connected();
  /// Seconds; the same on all peers of a room.
  static double serverTime();
  /// The round trip to the room server in milliseconds; 0 offline or while unknown.
  static int ping();
  /// As the lobby last reported them.
  static ServerCounts counts();
  /// The version of the present connection; empty when there is none.
  static const std::string& gameVersion();

  // Lobby and room.
  static const std::vector<Room>& roomList();
  static void createRoom(const Room& room);
  /// The passcode counts only for a room that has one; the server checks it.
  static void joinRoom(const std::string& name, const std::string& passcode = "");
  /// Back to the lobby, if the connection joins one.
  static void leaveRoom();
  /// Open, visible and maximum players of the room that the player is in.
  static void changeRoom(const RoomFlags& flags);
  /// Null outside a room, and offline.
  static const Room* room();
  static bool inRoom() { return room() != nullptr; }
  /// These two also work offline.
  static const Properties& roomProperties();
  static void setRoomProperties(const Properties& changes);

  // Players.
  static Player& localPlayer();
  /// By rising actor number, the local player included.
  static std::vector<Ref<Player>> players();
  static std::vector<Ref<Player>> otherPlayers();
  static Ref<Player> player(int actorNumber);
  static Ref<Player> master();
  static bool isMaster();
  static void setPlayerProperties(const Properties& changes);
  /// Who made the remote call that is being handled.
  static Ref<Player> sender();

  // Objects. The template needs a NetworkView on its root; none is returned if there is no such.
  static Ref<Object> instantiate(std::string_view path, Vec3 position, Quat rotation,
                                 const Values& data = {});
  /// The same for an object of the room, which outlives its maker. Master only.
  static Ref<Object> instantiateForRoom(std::string_view path, Vec3 position, Quat rotation,
                                        const Values& data = {});
  /// On all peers, if it was instantiated here or this is the master; otherwise only here.
  static void destroy(Object& object);
  static Ref<NetworkView> findView(int id);

  // Interest groups: state updates of a view reach only those who hear its group, and group 0
  // (`Transport::kEveryone`) reaches everyone. Groups run from 0 to 255.
  /// Stops hearing `leave`, then hears `join`, in one request.
  static void changeInterestGroups(const std::vector<int>& leave, const std::vector<int>& join);
};

}  // namespace skyrend
