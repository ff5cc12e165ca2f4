#pragma once

#include "engine/core.h"

namespace skyrend {

/// Where the object tagged "SeaLevel" stands. It moves with the floating origin, so a position less
/// this one means the same at all times and on all peers. Zero outside a battle.
inline Vec3 seaLevelOrigin() {
  static Ref<Object> marker;
  if (!marker) marker = Scene::findTagged("SeaLevel");
  return marker ? marker->position() : Vec3();
}

inline Vec3 fromSeaLevel(Vec3 position) { return position - seaLevelOrigin(); }

}  // namespace skyrend
