/*
 * Hangs a load on a hook by a spring joint and lets it go after a countdown. Touching a hook leads
 * from Released to Attached; the drop-off zone sends ReleaseHoist, which passes through Waiting
 * back to Released. HoistAttractor separately pushes a hook towards its target.
 */
#include "game/modes/transport/hoist.h"

#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/render/ribbons.h"

namespace skyrend {
namespace {

constexpr float kRehookDelay = 30;  // s

}  // namespace

COMPONENT(HoistAttacher,
          FIELDS(goCargo, lineRenderer, Hoist_tag, Dropoff_name, releaseDelay, slingLength,
                 slingAnchor, spring, isMaster, hoistStatus),
          MESSAGES(ReleaseHoist));

void HoistAttacher::onTriggerEnter(Collider& other) {
  if (other.tag() == Hoist_tag && hoistStatus == HoistStatus::Released) attach(other.object());
  // ReleaseHoist leaves Attached at its first step, so entering the zone again during the
  // countdown starts no second one.
  if (other.object().name() == Dropoff_name && hoistStatus == HoistStatus::Attached && tHoist &&
      isMaster) {
    logInfo("Hoist release: {}", Clock::now());
    send("ReleaseHoist");
  }
}

void HoistAttacher::attach(Object& hook) {
  tHoist = hook;
  joint = goCargo->add<SpringJoint>();
  // The load hangs from the body found from the hook's parent upwards, not from one on the hook
  // itself.
  joint->connectedBody = hook.parent()->getAbove<Body>();
  joint->anchor = slingAnchor;
  joint->maxDistance = slingLength;
  joint->spring = spring;
  hoistStatus = HoistStatus::Attached;
  if (isMaster) sendUp("HoistAttached");
}

Routine HoistAttacher::ReleaseHoist() {
  hoistStatus = HoistStatus::Waiting;
  // A delay of 3 shows 3, 2 and 1, a second apart, with the load still hanging.
  for (int count = releaseDelay; count > 0; --count) {
    if (isMaster) sendUp("showText", "Load release in: " + toText(count));
    co_await seconds(1);
  }
  if (joint) joint->destroy();
  tHoist = nullptr;
  if (isMaster) sendUp("HoistReleased");
  // The status stays Waiting after the drop, so a hook that touches the load within these 30 s
  // does not take it again.
  co_await seconds(kRehookDelay);
  hoistStatus = HoistStatus::Released;
}

void HoistAttacher::onFrame() {
  lineRenderer->setEnabled(tHoist != nullptr);
  if (tHoist) lineRenderer->points = {goCargo->position(), tHoist->position()};
}

COMPONENT(HoistAttractor, FIELDS(tTarget, force));

void HoistAttractor::onTriggerStay(Collider& other) {
  if (other.tag() == "Hoist") tHook = other.object();
}

void HoistAttractor::onFrame() {
  const Ref<Body> body = tHook && tTarget ? tHook->get<Body>() : nullptr;
  // Normalizing keeps the push equally strong at any distance.
  if (body) body->addForce(normalized(tTarget->position() - tHook->position()) * force);
}

}  // namespace skyrend
