#pragma once

// On the proxy of a computer-controlled unit: what keeps the other devices' actors in step with the
// master's.

#include "game/net/proxy/remote_motion.h"
#include "services/realtime/network_view.h"

namespace skyrend {

class SimPlaneAutoPilot;

/// Streams the actor's motion, until it is abandoned or blown up.
class SyncMovement final : public Component, public StateStream {
 public:
  Ref<Body> rigActor;
  bool act = false;  ///< enough reports have come to correct the position too

 private:
  void onStep() override;
  Values writeState() override;
  void readState(const Values& state, double sentAt) override;

  void ActorBuilt(Ref<Object> actor);
  void _EjectNow() { destroy(); }
  void Explode_REMOTE() { destroy(); }

  RemoteMotion motion_;
  int count = 0;  ///< reports received, until there are enough
};

/// Sends the autopilot's set-points now and then.
class SyncAutoPilot final : public Component {
 public:
  Ref<SimPlaneAutoPilot> autoPilot;
  float updatePeriode = 5;  ///< s

 private:
  void onStart() override { repeat("SlowUpdate", updatePeriode, updatePeriode); }

  void ActorBuilt(Ref<Object> actor);
  void SetAutoPilotSync(Ref<SimPlaneAutoPilot> pilot) { autoPilot = pilot; }
  void SlowUpdate();
  void RPC_UpdateAutoPilot(float airspeed, float altitude, Vec3 heading);
};

/// Passes on the hits that this device scores on the actor's parts, ten a second at most.
class SyncDamage final : public Component {
 public:
  Ref<Object> actor;

 private:
  void ActorBuilt(Ref<Object> built);
  void PartialDamage(const std::string& part, Vec2 hit);
  void RPC_PartialDamage(const std::string& part, Vec2 hit);

  float prev_time = -kInfinity;  ///< s
};

}  // namespace skyrend
