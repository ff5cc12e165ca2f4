/*
 * Keeps each object's pose relative to its parent and derives the world pose only when it is asked
 * for. A setter marks just its own object stale and advances `moves`; descendants find out later,
 * when checkWorld() sees that the parent's stamp is not the one they were computed from. Moves are
 * also reported downwards through tellWatchers(), which enters only branches that markWatched()
 * has flagged.
 */
#include "engine/scene/component.h"

namespace skyrend {

void Object::refreshWorld() const {
  // Unique among all objects, so that a new parent can never seem to be the one that was read.
  static std::uint64_t stamps = 0;
  const Vec3 scale = scaled_ ? localScale_ : Vec3(1);
  if (parent_) {
    const World& above = parent_->world_;  // checked just before
    // Scale, then rotation, then position: under an unrotated parent at x = 10 with scale 2, a
    // local x of 3 lands at 10 + 2 * 3 = 16.
    world_ = {above.position + above.rotation * (above.scale * localPosition_),
              above.rotation * localRotation_, above.scale * scale};
    parentStamp_ = parent_->worldStamp_;
  } else {
    world_ = {localPosition_, localRotation_, scale};
  }
  worldStamp_ = ++stamps;
  worldStale_ = false;
}

void Object::checkWorld() const {
  if (parent_) {
    // The parent goes first, since its own refresh gives it the new stamp that is compared next.
    parent_->world();
    if (worldStale_ || parentStamp_ != parent_->worldStamp_) refreshWorld();
  } else if (worldStale_) {
    refreshWorld();
  }
  checkedAt_ = moves;
}

void Object::markStale() {
  worldStale_ = true;
  ++moves;
}

void Object::noteMoved() {
  markStale();
  if (watchedBelow_) tellWatchers(*this);
}

// Children hear of the move before the object's own components, and `source` stays the object that
// moved, however deep the walk goes.
void Object::tellWatchers(Object& source) {
  for (const auto& child : children_) {
    if (child->watchedBelow_) child->tellWatchers(source);
  }
  if (!watchedHere_) return;
  for (const auto& component : components_) {
    if (component->running_ && (component->type_->callbacks & kOnMoved)) component->onMoved(source);
  }
}

void Object::noteRearranged() {
  if (!watchedBelow_) return;
  for (const auto& component : components_) {
    if (component->running_) component->onRearranged();
  }
  for (const auto& child : children_) child->noteRearranged();
}

void Object::markWatched() {
  // Stopping at the first flagged ancestor relies on everything above a flagged object being
  // flagged too.
  for (Object* object = this; object && !object->watchedBelow_; object = object->parent_) {
    object->watchedBelow_ = true;
  }
}

void Object::setLocalPose(Vec3 position, Quat rotation) {
  if (position == localPosition_ && rotation == localRotation_) return;
  localPosition_ = position;
  localRotation_ = rotation;
  noteMoved();
}

void Object::setLocalScale(Vec3 scale) {
  if (scale == localScale_) return;
  putLocalScale(scale);
  noteMoved();
}

void Object::setPosition(Vec3 position) {
  setLocalPosition(parent_ ? parent_->pointToLocal(position) : position);
}

void Object::setRotation(Quat rotation) {
  setLocalRotation(
      glm::normalize(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation));
}

std::pair<Vec3, Quat> Object::poseInParent(Vec3 position, Quat rotation) const {
  if (parent_) {
    position = parent_->pointToLocal(position);
    rotation = glm::conjugate(parent_->rotation()) * rotation;
  }
  return {position, glm::normalize(rotation)};
}

void Object::setPose(Vec3 position, Quat rotation) {
  // Both parts are set together, so watchers hear of one move and not two.
  const auto [place, attitude] = poseInParent(position, rotation);
  setLocalPose(place, attitude);
}

void Object::setPoseQuietly(Vec3 position, Quat rotation) {
  const auto local = poseInParent(position, rotation);
  if (local == std::pair(localPosition_, localRotation_)) return;
  std::tie(localPosition_, localRotation_) = local;
  // Watchers are not told, but readers still see the new pose.
  markStale();
}

Mat4 Object::matrix() const {
  const World& place = world();
  Mat4 matrix = glm::mat4_cast(place.rotation);
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= place.scale[axis];
  matrix[3] = Vec4(place.position, 1);
  return matrix;
}

Vec3 Object::pointToWorld(Vec3 local) const {
  const World& place = world();
  return place.position + place.rotation * (place.scale * local);
}

Vec3 Object::pointToLocal(Vec3 world) const {
  Vec3 local = directionToLocal(world - position());
  const Vec3 size = scale();
  // A flattened axis has no inverse, so it gives 0 instead of dividing by zero.
  for (int axis = 0; axis < 3; ++axis) local[axis] = size[axis] != 0 ? local[axis] / size[axis] : 0;
  return local;
}

void Object::lookAt(Vec3 target, Vec3 up) {
  if (target != position()) setRotation(lookRotation(target - position(), up));
}

}  // namespace skyrend
