/*
 * Makes colliders from render meshes and swaps mesh colliders for boxes. AutoAddMeshCollider takes
 * one child of parentTransform a tick, which spreads the work over many frames, and sends
 * LoadMission up when it is through. The other two components act on demand, one when its apply
 * flag is set and the other when it is called with a status.
 */
#include "game/core/behaviours/collider_makers.h"

#include "engine/core.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/core/show.h"

namespace skyrend {
namespace {

constexpr float kAddPeriod = 0.05f;  // s

void replaceByBox(MeshCollider& collider) {
  // Measured along the mesh's own axes, so the box needs no rotation, but it also fills any
  // hollows of the shape.
  Bounds bounds;
  for (const Vec3 vertex : collider.mesh->vertices) bounds.include(vertex);
  BoxCollider& box = collider.object().add<BoxCollider>();
  box.center = bounds.center();
  box.size = bounds.size();
  box.material = collider.material;
  box.friction = collider.friction;
  // Switched off first, so that it does not collide beside the box if the removal takes effect
  // later.
  collider.setEnabled(false);
  collider.destroy();
}

}  // namespace

void addMeshCollider(Object& object) {
  const Ref<MeshRenderer> renderer = object.get<MeshRenderer>();
  if (!renderer || !renderer->mesh) return;
  // The collider gets its own copy of the positions and indices, and none of the other vertex
  // data.
  auto shape = std::make_shared<CollisionMesh>();
  for (const Vertex& vertex : renderer->mesh->vertices) shape->vertices.push_back(vertex.position);
  shape->indices = renderer->mesh->indices;
  object.add<MeshCollider>().mesh = std::move(shape);
}

COMPONENT(AutoAddMeshCollider, FIELDS(parentTransform, countProgress), MESSAGES(AddMesh));

void AutoAddMeshCollider::onStart() {
  const Ref<Object> counter = Scene::findTagged("CounterText");
  if (counter && countProgress) counterText_ = counter->get<TextMesh>();
  // Without children there is nothing to wait for, and LoadMission goes up at once.
  if (parentTransform->childCount() == 0) return finish();
  repeat("AddMesh", 0, kAddPeriod);
}

void AutoAddMeshCollider::AddMesh() {
  const int count = parentTransform->childCount();
  if (done_ < count) {
    // Shows what was done before this step: four children give 0, 25, 50 and 75%, and then the
    // text is hidden.
    if (counterText_) counterText_->text = toText(roundToInt(100.f * done_ / count)) + "%";
    Object& child = parentTransform->child(done_++);
    // A child that has a collider keeps it, and its shadow setting, but still takes up a tick.
    if (!child.get<Collider>()) {
      addMeshCollider(child);
      if (const auto renderer = child.get<MeshRenderer>()) renderer->castShadows = false;
    }
  }
  // Tested after the step, so the last child's own tick ends the work. It also ends if children
  // have gone and the count has dropped to done_.
  if (done_ >= count) finish();
}

void AutoAddMeshCollider::finish() {
  show(counterText_, false);
  cancel("AddMesh");
  sendUp("LoadMission");
}

COMPONENT(Replace_MeshCollider_to_BoxCollider, FIELDS(apply));

void Replace_MeshCollider_to_BoxCollider::onFrame() {
  // Clears the flag as it reads it, so one setting of apply makes one pass over the scene.
  if (!std::exchange(apply, false)) return;
  for (const Ref<MeshCollider> collider : Scene::all<MeshCollider>()) {
    if (collider->tag() == "MyAircraftBody" && collider->mesh) replaceByBox(*collider);
  }
}

COMPONENT(MeshColliderManagerOnActive, UNSENT(colliderForchildren));

void MeshColliderManagerOnActive::colliderForchildren(bool status) {
  for (Object* child : object().children()) {
    if (status) {
      addMeshCollider(*child);
    } else if (const auto collider = child->get<MeshCollider>()) {
      collider->destroy();
    }
  }
}

}  // namespace skyrend
