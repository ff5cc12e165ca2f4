#pragma once

#include "services/realtime/realtime.h"
#include "services/realtime/transport.h"

namespace skyrend {

/// The state behind Realtime. Nothing outside this folder includes it.
class RealtimeClient final : public System, public TransportListener {
 public:
  static constexpr int kOrder = -900;

  /// The first entry of every event between peers.
  enum class Event { Call, Instantiate, Destroy, State };
  enum class Status { Idle, Offline, Connecting, Connected, Leaving };

  RealtimeClient();

  void connect(const std::string& region, const std::string& gameVersion);
  void disconnect();
  void leaveRoom();
  /// Forgets the room and its people.
  void reset(Status newStatus);
  Ref<Player> master() const;
  void setProperties(int actor, const Properties& changes);
  /// Hands the transport the events that wait. Whatever else goes to the server goes after them,
  /// so that peers see it all in the order it was done.
  void sendPosted();

  void addView(NetworkView& view);
  Ref<NetworkView> findView(int id) const;
  void call(const NetworkView& view, Name method, Arguments args, bool here,
            std::optional<int> away);
  Ref<Object> instantiate(std::string_view path, Vec3 position, Quat rotation, const Values& data,
                          int owner);
  void destroy(Object& object);

  Realtime::Settings settings;
  std::string gameVersion;  ///< of the present connection
  std::unique_ptr<Transport> transport;
  Status status = Status::Idle;
  std::vector<Room> rooms;
  Room room;  ///< offline too, for its properties
  bool inRoom = false;
  Player local;
  std::map<int, Player> others;  ///< by actor number
  Ref<Player> sender;

 private:
  void onFrameBegin() override;
  void onSceneUnloaded() override;

  void connected() override;
  void disconnected(DisconnectCause cause) override;
  void roomsListed(std::vector<Room> list) override;
  void roomEntered(Room entered, int localActor) override;
  void roomReady() override;
  void roomRefused(bool creating, int code, const std::string& reason) override;
  void playerJoined(int actor, const std::string& name, bool alreadyThere) override;
  void playerLeft(int actor) override;
  void propertiesChanged(int actor, const Properties& changes) override;
  void roomChanged(const RoomFlags& flags) override;
  void received(int from, std::span<const std::uint8_t> event) override;

  // Each is false if the event is malformed, or its sender has no right to it.
  bool handleCall(const Values& event);
  bool handleInstantiate(const Values& event);
  bool handleDestroy(const Values& event);
  bool handleState(const Values& event);

  bool controls(const Player& player, const NetworkView& view) const;
  void streamStates();
  /// An event for the other peers waits for the next of the `sendRate` sends a second.
  void post(int receiver, Bytes event, Delivery delivery, int group);

  struct Posted {
    int receiver;
    Bytes event;
    Delivery delivery;
    int group;
  };
  std::vector<Posted> outbox_;
  double nextSend_ = 0;

  std::map<int, Ref<NetworkView>> views_;
  int viewsMade_ = 0;
  double nextStream_ = 0;
};

}  // namespace skyrend
