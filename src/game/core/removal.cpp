/*
 * Takes objects out of the battle, either as a loose part that flies on with its own body for ten
 * seconds, or by a destroy that goes through the network layer when the object has a network view.
 */
#include "game/core/removal.h"

#include "engine/core.h"
#include "engine/physics/body.h"
#include "game/core/behaviours/lifetimes.h"
#include "services/realtime/realtime.h"

namespace skyrend::Utils {
namespace {

constexpr float kLoosePartLifetime = 10;  // s
constexpr float kLoosePartDrag = 0.1f;    // 1/s
constexpr float kWildestSpin = 500;       // rad/s; the body caps it, so this mostly picks an axis

}  // namespace

void PartBreakOff(Ref<Object> part, float mass, Vec3 velocity) {
  // The body also marks a part as already broken off, so a second call neither renames it again
  // nor restarts its timer.
  if (!part || part->get<Body>()) return;
  part->setName(part->name() + "_free");
  part->add<TimedDestroy>().ApplyTime(kLoosePartLifetime);

  Body& body = part->add<Body>();
  body.mass = mass;
  body.drag = kLoosePartDrag;
  body.angularDrag = 0;
  body.velocity = velocity;
  body.angularVelocity = {randomRange(0, kWildestSpin), randomRange(0, kWildestSpin),
                          randomRange(0, kWildestSpin)};
  part->setParent(nullptr);
}

void destroyEverywhere(Object& object) {
  if (object.get<NetworkView>()) {
    Realtime::destroy(object);
  } else {
    object.destroy();
  }
}

}  // namespace skyrend::Utils
