#pragma once

#include "services/realtime/player.h"

namespace skyrend {

enum class CallTarget { All, Others, Master };

/// For a component that streams state through the first view of its object.
class StateStream {
 public:
  /// On the owner, a few times a second. Nothing is sent for an empty list.
  virtual Values writeState() = 0;
  /// On the others. `sentAt` is in server time. The values are a peer's: check them.
  virtual void readState(const Values& state, double sentAt) = 0;

 protected:
  ~StateStream() = default;
};

/// Gives its object one identity on all peers.
///
/// A remote call reaches the MESSAGES of that name on the view's object; the name must begin with
/// "RPC_", so that a peer can call nothing else. In the handler, `Realtime::sender()` is the
/// caller.
class NetworkView final : public Component {
 public:
  /// Content gives a view that is placed in a scene an id from 1 to 999. Instantiation gives
  /// others.
  int id = 0;
  /// The interest group that its state updates go into; calls go to everyone.
  int group = 0;

  /// None for the room's own objects, and once the owner has left.
  Ref<Player> owner() const;
  /// Whether this peer owns it; the room's objects are the master's.
  bool isMine() const;
  bool belongsToRoom() const { return ownerActor_ == 0; }
  /// As given to `Realtime::instantiate`, possibly by a peer: check it.
  const Values& instantiationData() const { return data_; }

  template <class... Args>
  void call(Name method, CallTarget target, Args&&... args) {
    callValues(method, target, packArguments(std::forward<Args>(args)...));
  }
  template <class... Args>
  void call(Name method, Ref<Player> target, Args&&... args) {
    callValues(method, target, packArguments(std::forward<Args>(args)...));
  }
  void callValues(Name method, CallTarget target, Arguments args);
  void callValues(Name method, Ref<Player> target, Arguments args);

 private:
  friend class RealtimeClient;

  void onCreate() override;

  int ownerActor_ = 0;
  bool instantiated_ = false;
  Values data_;
};

}  // namespace skyrend
