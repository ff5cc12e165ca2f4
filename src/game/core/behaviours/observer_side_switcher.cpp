/*
 * Applies a side to a vehicle's layer and its gunners' target masks, then broadcasts that side
 * again every three seconds.
 */
#include "game/core/behaviours/observer_side_switcher.h"

#include "engine/core.h"
#include "game/core/vehicle/targeting.h"

namespace skyrend {

COMPONENT(ObserverSideSwitcher,
          FIELDS(mySide, side_1_gunner_target_layer, side_2_gunner_target_layer, gunnerRadars),
          MESSAGES(SetSide, SlowUpdate));

void ObserverSideSwitcher::SetSide(int newSide) {
  constexpr float kPeriod = 3;  // s
  mySide = newSide;
  // The broadcast in SlowUpdate comes back to this method, so the flag keeps it from starting
  // another timer each round.
  if (!std::exchange(repeating_, true)) repeat("SlowUpdate", kPeriod, kPeriod);
  // Any other side is stored and repeated, but layer and gunners stay as they were.
  if (mySide != kAllies && mySide != kAxis) return;

  object().setLayer(layers::ofSide(mySide));
  const LayerMask prey =
      mySide == kAllies ? side_1_gunner_target_layer : side_2_gunner_target_layer;
  for (const Ref<RadarTargeting> radar : gunnerRadars) {
    if (radar) radar->setTargetLayers(prey);
  }
}

void ObserverSideSwitcher::SlowUpdate() { broadcast("SetSide", mySide); }

}  // namespace skyrend
