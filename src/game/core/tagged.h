#pragma once

#include "engine/core.h"

namespace skyrend {

/// That component of the first active object with the tag, if there are both.
template <class T>
Ref<T> componentTagged(Name tag) {
  const Ref<Object> object = Scene::findTagged(tag);
  return object ? object->get<T>() : nullptr;
}

/// The vehicle of this device's player, while there is one.
inline Ref<Object> findPlayer() { return Scene::findTagged("Player"); }

template <class... Args>
void tellPlayer(Name message, Args&&... args) {
  if (const Ref<Object> player = findPlayer())
    player->broadcast(message, std::forward<Args>(args)...);
}

/// The player's vehicle if the object is a direct part of it, and otherwise the object.
inline Object& playerOrSelf(Object& object) {
  const Ref<Object> parent = object.parent();
  return parent && parent->tag() == "Player" ? *parent : object;
}

}  // namespace skyrend
