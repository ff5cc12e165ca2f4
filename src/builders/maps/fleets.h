#pragma once

#include "builders/maps/geography.h"

namespace skyrend {

/// Beside a ship's drive: stops its engines in time when shallow water lies ahead. A fleet's
/// heading is drawn at random, and it cannot turn.
class ShoalWatch final : public Component {
 public:
  std::shared_ptr<const Geography> geography;

 private:
  void onStart() override { repeat("Sound", 1, 2); }
  void Sound();
};

/// On a start aboard a ship: closes it once the ship begins to sink.
class LostWithShip final : public Component {
 private:
  void VehicleDestroyed() { object().setActive(false); }
};

/// Adds each side's fleet, with a start and a service area on the deck of its carrier.
void addFleets(Object& map, const std::shared_ptr<const Geography>& geography);

}  // namespace skyrend
