#pragma once

#include "engine/core.h"

namespace skyrend {

class Body;
class FollowWaypoint_AI;

/// The slots, its children, in which a leader's team flies. When the leader is lost, the whole
/// formation moves to the member who joined first.
class FormationManager final : public Component {
 public:
  Ref<Body> myRigid;  ///< the leader's
  std::string teamID;
  std::vector<Ref<Object>> formationPositions;
  std::vector<Ref<Object>> memberList;  ///< their brains, in the order of joining

  /// None when it is full. A slot is never given out twice.
  Ref<Object> requestPosition(Object& member);
  Ref<Body> requestRigidbody() const { return myRigid; }

  void TransferLeader();
  void CrashReport() { TransferLeader(); }
  void Explode() { TransferLeader(); }

 private:
  void onCreate() override;
  void LateMakeFormationLeader() { object().sendUpRequired("MakeFormationLeader"); }

  std::size_t leaderIndex = 0;  ///< the next member in line
};

/// Lets the waypoint follower fly the route, and nudges the aircraft towards its slot.
class FollowFlight2_AI final : public Component {
 public:
  Ref<FollowWaypoint_AI> followWaypoint;
  Ref<Object> tTarget;     ///< the slot
  float gain = 2000;       ///< N for each metre from it
  float pushForce = 0;     ///< N
  float maxForce = 50000;  ///< N
  float _formationSpeedLimit =
      2;                      ///< m/s; it pushes no more beyond this speed relative to the leader
  float _maxDistance = 5000;  ///< m; nor from further away

  void EjectNow();

 private:
  void onEnable() override;
  void onDisable() override { pushForce = 0; }
  void onFrame() override;

  Ref<Body> myRigid;
  Ref<Body> targetRigid;  ///< the leader's
  Vec3 vDelta;            ///< m/s, the leader's velocity less its own
};

}  // namespace skyrend
