#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// A unit's health as the cockpit's labels show it.
class UnitHealth : public Component {
 public:
  virtual float healthPercent() const = 0;  ///< whole numbers
};

}  // namespace skyrend
