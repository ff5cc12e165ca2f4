#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// Fits the hangar's camera, and the building with it, to the size of the vehicle on display.
class HangarView final : public Component {
 public:
  Ref<Object> pivot;
  Ref<Object> camera;  ///< behind the pivot, on its z axis
  Ref<Object> building;
  Ref<Object> stores;         ///< its children move with the walls, but keep their size
  Ref<Object> shade;          ///< a dark patch 1 m across, which sets the vehicle on the floor
  float roomInBuilding = 20;  ///< m, the widest orbit that it holds at its own scale

  void frame(Ref<Object> vehicle);
};

}  // namespace skyrend
