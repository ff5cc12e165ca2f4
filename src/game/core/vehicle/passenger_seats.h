#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// Seats on a vehicle, as those who wait to be carried away see them.
class PassengerSeats : public Component {
 public:
  virtual bool hasFreeSeat() const = 0;
};

}  // namespace skyrend
