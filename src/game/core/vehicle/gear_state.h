#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// Whether an aircraft's gear is up, as its copy on an observer's device shows it.
class GearState : public Component {
 public:
  virtual bool gearIsUp() const = 0;
};

}  // namespace skyrend
