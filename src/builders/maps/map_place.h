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

 private:
  void onCreate() override;
};

}  // namespace skyrend
