#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// A straight line on its object that the screen file gives where it is drawn, for a shape that a
/// person picks out and steers by with the eye: a runway's centre line, an aircraft's wing, whose
/// width in the picture tells how far away it is.
class SeenLine final : public Component {
 public:
  std::string what;  ///< what a person takes it for, such as "runway"
  Vec3 from;         ///< m, in the object's axes
  Vec3 to;           ///< m, in the object's axes
};

}  // namespace skyrend
