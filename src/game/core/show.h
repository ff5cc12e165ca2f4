#pragma once

#include "engine/core.h"

namespace skyrend {

// Show or hide something that content may have left out.

inline void show(Ref<Object> object, bool shown) {
  if (object) object->setActive(shown);
}

/// The component's whole object.
template <std::derived_from<Component> T>
void show(Ref<T> component, bool shown) {
  if (component) component->object().setActive(shown);
}

inline void show(std::span<const Ref<Object>> objects, bool shown) {
  for (const Ref<Object> object : objects) show(object, shown);
}

}  // namespace skyrend
