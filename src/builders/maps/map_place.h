#pragma once

#include "engine/core.h"

namespace skyrend {

/// Sets a piece of a mission down on the map that the mission is played on. The object's y becomes
/// its height above the land or the water there.
class MapPlace final : public Component {
 public:
  /// A place, town or airfield of the map's sheet, from which the object's position then counts; at
  /// an airfield z runs along the runway. Without one it keeps its x and z.
  std::string place;
  /// Set once the object stands on the map, so that a copy of it (a sub-mission, say) stays where
  /// it was put instead of counting from the place again.
  bool placed = false;

 private:
  void onCreate() override;
};

}  // namespace skyrend
