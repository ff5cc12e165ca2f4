#pragma once

#include <string>
#include <vector>

#include "game/core/profile/aircraft_lock_unlock.h"

namespace skyrend {

/// The record on a vehicle, as the switches and the battle's launch read the one on show.
class VehicleRecord : public Component {
 public:
  virtual AircraftType vehicleType() const = 0;
  virtual const std::vector<std::string>& terrainsAllowed() const = 0;  ///< terrain ids
};

}  // namespace skyrend
