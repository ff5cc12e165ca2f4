#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace skyrend {

class SimAircraft;

/// Publishes how much of its drag an aircraft has left at its height.
class SimAircraftDragPerformance final : public Component {
 public:
  Ref<SimAircraft> simAircraft;
  float serviceMaxAltitude = 8500;  ///< m
  /// Points of the share lost (y) by the fraction of that height (x).
  std::vector<Vec2> curveDragAltitude;

 private:
  void onStart() override;
  void onFrame() override;

  Keys<float> loss;
};

}  // namespace skyrend
