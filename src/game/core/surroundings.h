#pragma once

#include "engine/core.h"

namespace skyrend {

/// The object below which the battle's managers, panels and missions listen.
inline Ref<Object> flightEnvironment() { return Scene::findTagged("FlightEnvironment"); }

/// A scene without a battle has nobody to tell.
template <class... Args>
void tellEnvironment(Name message, Args&&... args) {
  if (const Ref<Object> environment = flightEnvironment()) {
    environment->broadcast(message, std::forward<Args>(args)...);
  }
}

/// Marks a vehicle, by its name, as one that computer pilots and radars ignore.
void markAsDowned(Object& vehicle);
bool isDowned(const Object& vehicle);

/// Removes the rigs of the outside views, which have lost what they followed.
void removeCameraPivots();

}  // namespace skyrend
