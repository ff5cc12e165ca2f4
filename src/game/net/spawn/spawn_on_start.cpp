/*
 * Fills a map's placeholders with networked units, spread over the first seconds after they are
 * enabled. The master instantiates the unit and sends the placeholder's id with it, while other
 * devices search the scene for copies with the same id. Both ways end in adopt, which hangs the
 * copy below the placeholder.
 */
#include "game/net/spawn/spawn_on_start.h"

#include "engine/physics/collider.h"
#include "game/ai/spawning/ai_ground_sync_damage.h"
#include "game/core/sea_level.h"
#include "game/core/store/global_security.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

constexpr float kLatestSpawn = 20;     // s; spreads a map's units over time
constexpr float kLoadingPause = 0.5f;  // s
constexpr float kArrivalTime = 3;      // s for the master's copies to get here

}  // namespace

COMPONENT(SpawnOnStart,
          FIELDS(unit, resourcesPath, resourcesName, target, id, forceScale, copyMeshCollider,
                 isLoadResourceAsync),
          MESSAGES(LateStart, CollectChildren, REMOTE_CollectChildren));

void SpawnOnStart::onEnable() { start(LateStart(randomRange(0, kLatestSpawn))); }

void SpawnOnStart::onDisable() {
  if (!target || target->doomed()) return;
  // The master removes the copy through the network; another device destroys just its own.
  if (Realtime::isMaster()) return Realtime::destroy(*target);
  target->destroy();
}

Routine SpawnOnStart::LateStart(float delay) {
  co_await seconds(delay);
  // Tested after the delay, so a copy adopted in the meantime also prevents a second unit.
  if (!Realtime::isMaster() || target || object().childCount() > 0) co_return CollectChildren();
  if (!unit && !resourcesName.empty()) {
    unit = Template::find(resourcesPath + resourcesName);
    if (unit && isLoadResourceAsync) {
      unit.root();
      co_await seconds(kLoadingPause);
    }
  }
  if (unit) spawn();
}

void SpawnOnStart::spawn() {
  computeId();
  const Ref<Object> copy =
      Realtime::instantiateForRoom(unit.path(), object().position(), object().rotation(),
                                   {id, seaLevelOrigin() - object().position()});
  if (!copy) return;
  adopt(*copy);
  const Ref<MeshCollider> shape = copyMeshCollider ? get<MeshCollider>() : nullptr;
  // The placeholder gives up its collider only if the copy has one to take the mesh; otherwise
  // both stay as they are.
  if (const Ref<MeshCollider> heir = shape ? copy->get<MeshCollider>() : nullptr) {
    heir->mesh = shape->mesh;
    heir->onFieldsChanged();
    shape->destroy();
  }
  sendUp("_CollectChildren");
}

void SpawnOnStart::adopt(Object& copy) {
  target = copy;
  copy.setParent(object());
  // Must follow setParent: the zero pose is relative to the placeholder and lays the copy exactly
  // on it.
  copy.setLocalPose({}, {});
  if (forceScale) copy.setLocalScale(Vec3(1));
}

void SpawnOnStart::computeId() {
  // A "Tank" below "Row" below "Map" hashes "Tank/Row/Map", so renaming or moving any of these
  // objects on one device alone would break the match.
  std::string path = object().name();
  for (Ref<Object> above = object().parent(); above; above = above->parent()) {
    path += "/" + above->name();
  }
  id = GlobalSecurity::Md5Sum(path);
}

void SpawnOnStart::CollectChildren() {
  computeId();
  for (const Ref<AIGroundSyncDamage> copy : Scene::all<AIGroundSyncDamage>()) {
    if (copy->id == id) adopt(copy->object());
  }
}

void SpawnOnStart::REMOTE_CollectChildren() {
  // Only the first call starts the timer; later ones do nothing.
  if (std::exchange(first_time, false)) callAfter("CollectChildren", kArrivalTime);
}

}  // namespace skyrend
