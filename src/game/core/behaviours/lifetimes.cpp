/*
 * Ends objects after a countdown, once their children are gone, or on contact with a trigger.
 * TimedDestroy and CatcherCollider go through Utils::destroyEverywhere(), while the other two call
 * destroy() on their own object.
 */
#include "game/core/behaviours/lifetimes.h"

#include "engine/core.h"
#include "game/core/removal.h"

namespace skyrend {

COMPONENT(TimedDestroy, FIELDS(timeOut, detachChildren), MESSAGES(DestroyNow), UNSENT(ApplyTime));

void TimedDestroy::onCreate() { ApplyTime(timeOut); }

void TimedDestroy::ApplyTime(float time) {
  // Otherwise the earlier countdown would still fire, and a longer time would have no effect.
  cancel("DestroyNow");
  timeOut = time;
  callAfter("DestroyNow", timeOut);
}

void TimedDestroy::DestroyNow() {
  if (detachChildren) {
    for (Object* child : object().children()) child->setParent(nullptr);
  }
  Utils::destroyEverywhere(object());
}

COMPONENT(AutoDestroySharp, FIELDS(time));

void AutoDestroySharp::onFrame() {
  time -= Clock::delta();
  if (time < 0) object().destroy();
}

COMPONENT(AutoDestroyWhenEmpty, MESSAGES(SlowUpdate));

void AutoDestroyWhenEmpty::onStart() { repeat("SlowUpdate", 5, 5); }

void AutoDestroyWhenEmpty::SlowUpdate() {
  if (object().childCount() == 0) object().destroy();
}

COMPONENT(CatcherCollider, MESSAGES(SlowStart));

// The collider has to start out disabled for this delay to matter, as SlowStart only switches it
// on.
void CatcherCollider::onStart() { callAfter("SlowStart", 10); }

void CatcherCollider::SlowStart() { get<Collider>()->setEnabled(true); }

void CatcherCollider::onTriggerEnter(Collider& other) { Utils::destroyEverywhere(other.object()); }

}  // namespace skyrend
