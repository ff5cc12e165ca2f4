#include "engine/scene/component.h"

namespace skyrend {

void Object::refreshWorld() const {
  if (parent_) {
    const World& above = parent_->world();
    world_ = {above.position + above.rotation * (above.scale * localPosition_),
              above.rotation * localRotation_, above.scale * localScale_};
  } else {
    world_ = {localPosition_, localRotation_, localScale_};
  }
  worldStale_ = false;
}

// All below a stale object is stale too, so the walk stops there unless someone wants to be told.
void Object::noteMoved(Object& source) {
  worldStale_ = true;
  for (const auto& child : children_) {
    if (!child->worldStale_ || child->watchedBelow_) child->noteMoved(source);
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
  for (Object* object = this; object && !object->watchedBelow_; object = object->parent_) {
    object->watchedBelow_ = true;
  }
}

void Object::setLocalPose(Vec3 position, Quat rotation) {
  if (position == localPosition_ && rotation == localRotation_) return;
  localPosition_ = position;
  localRotation_ = rotation;
  noteMoved(*this);
}

void Object::setLocalScale(Vec3 scale) {
  if (std::exchange(localScale_, scale) != scale) noteMoved(*this);
}

void Object::setPosition(Vec3 position) {
  setLocalPosition(parent_ ? parent_->pointToLocal(position) : position);
}

void Object::setRotation(Quat rotation) {
  setLocalRotation(
      glm::normalize(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation));
}

void Object::setPose(Vec3 position, Quat rotation) {
  if (parent_) {
    position = parent_->pointToLocal(position);
    rotation = glm::conjugate(parent_->rotation()) * rotation;
  }
  setLocalPose(position, glm::normalize(rotation));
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
  for (int axis = 0; axis < 3; ++axis) local[axis] = size[axis] != 0 ? local[axis] / size[axis] : 0;
  return local;
}

void Object::lookAt(Vec3 target, Vec3 up) {
  if (target != position()) setRotation(lookRotation(target - position(), up));
}

}  // namespace skyrend
