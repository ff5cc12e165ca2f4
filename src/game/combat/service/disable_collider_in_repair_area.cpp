/*
 * Switches the collider off when the observer role is announced, then checks the distance each
 * second and switches it back on beyond 30 m.
 */
#include "game/combat/service/disable_collider_in_repair_area.h"

#include "engine/physics/collider.h"
#include "game/core/sea_level.h"

namespace skyrend {

COMPONENT(DisableColliderInRepairArea, FIELDS(orgPos),
          MESSAGES(SetObserverMode, ActivateColliders, CheckPosition));

void DisableColliderInRepairArea::SetObserverMode() {
  if (collider_) return;  // the role is announced several times
  collider_ = get<Collider>();
  collider_->setEnabled(false);
  orgPos = fromSeaLevel(object().position());
  // The random first delay spreads the checks of copies that appear together.
  repeat("CheckPosition", randomRange(1, 10), 1);
}

void DisableColliderInRepairArea::CheckPosition() {
  constexpr float kClearance = 30;  // m
  if (distance(fromSeaLevel(object().position()), orgPos) > kClearance) ActivateColliders();
}

void DisableColliderInRepairArea::ActivateColliders() {
  if (collider_) collider_->setEnabled(true);
  // Removing the component also ends the repeated check.
  destroy();
}

}  // namespace skyrend
