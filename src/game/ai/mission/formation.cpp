/*
 * Hands out formation slots, passes the formation on when its leader is lost, and pushes each
 * member's aircraft towards its slot. The slots hang below the FormationManager, so moving that
 * one object under the heir moves them all. FollowFlight2_AI finds the leader's body through its
 * slot when enabled, and each frame turns the gap and the difference in velocity into a force.
 */
#include "game/ai/mission/formation.h"

#include "engine/physics/body.h"
#include "game/ai/mission/follow_waypoint_ai.h"
#include "game/ai/piloting.h"
#include "game/core/show.h"

namespace skyrend {

COMPONENT(FormationManager, FIELDS(teamID, formationPositions, memberList),
          MESSAGES(TransferLeader, CrashReport, Explode, LateMakeFormationLeader));

void FormationManager::onCreate() { myRigid = getAbove<Body>(); }

Ref<Object> FormationManager::requestPosition(Object& member) {
  if (memberList.size() >= formationPositions.size()) return nullptr;
  memberList.emplace_back(member);
  // The list does not shrink, so a member's index is also its slot's: the third to join gets index
  // 2.
  return formationPositions[memberList.size() - 1];
}

void FormationManager::TransferLeader() {
  while (leaderIndex < memberList.size()) {
    // The index moves on before the check, so a lost member is passed over for good and each is
    // tried once. With nobody left, the formation stays where it is.
    const Ref<Object> heir = memberList[leaderIndex++];
    if (!heir) continue;
    object().setParent(heir);
    object().setLocalPose({}, {});
    // The body is looked up through the parent, so this must follow setParent.
    myRigid = getAbove<Body>();
    for (const float delay : {0.1f, 0.5f, 1.f}) callAfter("LateMakeFormationLeader", delay);
    return;
  }
}

COMPONENT(FollowFlight2_AI,
          FIELDS(followWaypoint, tTarget, gain, pushForce, maxForce, _formationSpeedLimit,
                 _maxDistance),
          MESSAGES(EjectNow));

void FollowFlight2_AI::onEnable() {
  pushForce = 0;
  show(followWaypoint, true);
  myRigid = getAbove<Body>();
  if (tTarget) targetRigid = tTarget->getAbove<FormationManager>()->myRigid;
}

void FollowFlight2_AI::EjectNow() {
  tTarget = nullptr;
  pushForce = 0;
}

void FollowFlight2_AI::onFrame() {
  if (!tTarget || !myRigid) return;
  const Vec3 toSlot = tTarget->position() - myRigid->object().position();
  const float gap = length(toSlot);
  if (gap > _maxDistance) return;
  if (targetRigid) vDelta = targetRigid->velocity - myRigid->velocity;
  // With the defaults the force reaches its limit 25 m from the slot.
  pushForce = std::min(maxForce, gap * gain);
  if (length(vDelta) > _formationSpeedLimit) return;
  // The second term damps the drift by matching the leader's velocity. When both directions agree,
  // the force is 1.5 times pushForce.
  myRigid->addForce((normalized(toSlot) + normalized(vDelta) * 0.5f) * pushForce);
}

}  // namespace skyrend
