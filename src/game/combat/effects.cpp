/*
 * Makes and removes the visible traces of damage: effects at a spot or on a parent, and copies of
 * lost surfaces. No list is kept here, so a caller that wants to remove effects holds the returned
 * references and hands them to destroyAll.
 */
#include "game/combat/effects.h"

#include "game/core/removal.h"

namespace skyrend {

void placeEffect(const Template& effect, Vec3 position, Quat rotation) {
  if (effect) effect.instantiate(position, rotation);
}

std::vector<Ref<Object>> attachEffects(const std::vector<Template>& effects, Object& parent) {
  std::vector<Ref<Object>> made;
  for (const Template& effect : effects) {
    if (effect)
      made.emplace_back(effect.instantiate(parent.position(), parent.rotation(), &parent));
  }
  return made;
}

void destroyAll(std::vector<Ref<Object>>& objects) {
  // The caller's list is emptied before the first destroy, so code that a destroy runs finds no
  // stale entries in it.
  for (const Ref<Object> object : std::exchange(objects, {})) {
    if (object) object->destroy();
  }
}

void throwOffCopy(Object& surface, Vec3 velocity) {
  constexpr float kMass = 50;  // kg
  surface.setActive(false);
  Object& copy = surface.clone(surface.position(), surface.rotation());
  copy.setLocalScale(surface.scale());
  Utils::PartBreakOff(copy, kMass, velocity);
  copy.setActive(true);
}

Ref<Object> smokeWhereLost(const Template& smoke, const Object& surface, Object& parent) {
  if (!smoke) return nullptr;
  // A surface 5 units out along the parent's x axis puts the smoke 0.5 units out.
  const Vec3 place = parent.pointToWorld(0.1f * parent.pointToLocal(surface.position()));
  return smoke.instantiate(place, parent.rotation() * surface.localRotation(), &parent);
}

float surfaceHangTime() { return randomRange(0.1f, 2); }

}  // namespace skyrend
