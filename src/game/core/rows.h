#pragma once

#include "engine/scene/object.h"

namespace skyrend {

/// Empties a list at once for the eye and for searches, and for good at the frame's end.
inline void removeRows(const Object& list) {
  for (Object* row : list.children()) {
    row->setActive(false);
    row->destroy();
  }
}

}  // namespace skyrend
