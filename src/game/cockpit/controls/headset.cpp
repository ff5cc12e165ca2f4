/*
 * Adjusts the UI and movement for a headset. The scroll, object-swap and scaling components check
 * isHeadsetBuild themselves; the gaze cursor and the character controller run wherever they are
 * placed.
 */
#include "game/cockpit/controls/headset.h"

#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/ui/scroll_list.h"
#include "game/core/global.h"
#include "game/core/show.h"

namespace skyrend {

COMPONENT(HeadsetAutoDisableScroll);
COMPONENT(HeadsetDisableObjects, FIELDS(thingsToDisable, thingsToEnable), MESSAGES(LateOnEnable));
COMPONENT(HeadsetUIHalfSize);
COMPONENT(HeadsetCursorPositioning,
          FIELDS(tRaycast, tPointer, hitLayers, rayDistance, cursorScale));
COMPONENT(HeadsetCharacterController,
          FIELDS(speed, rotateSpeed, deadZoneTouchPad, gravity, primaryTouchpad));

bool isHeadsetBuild() { return GlobalDist::platDist == PlatformDistribution::OCULUS_GO; }

void HeadsetAutoDisableScroll::onStart() {
  if (isHeadsetBuild()) get<ScrollList>()->setEnabled(false);
}

void HeadsetDisableObjects::onEnable() {
  if (isHeadsetBuild()) callAfter("LateOnEnable", 2);
}

void HeadsetDisableObjects::LateOnEnable() {
  show(thingsToDisable, false);
  show(thingsToEnable, true);
}

void HeadsetUIHalfSize::onStart() {
  if (isHeadsetBuild() && Scene::name() == "MainGamePlay") object().setLocalScale(Vec3(0.3f));
}

void HeadsetCursorPositioning::onFrame() {
  const auto hit =
      Physics::raycast(tRaycast->position(), tRaycast->forward(), rayDistance, hitLayers);
  // When the ray hits nothing the pointer is hidden, and its old pose no longer matters.
  tPointer->setActive(hit.has_value());
  if (!hit) return;
  tPointer->setPose(hit->point, lookRotation(-hit->normal));
  // Growing with distance keeps the apparent size steady: a cursorScale of 0.5 gives 2 at 4 m.
  tPointer->setLocalScale(Vec3(hit->distance * cursorScale));
}

void HeadsetCharacterController::onFrame() {
  for (const int axis : {0, 1}) {
    // Each axis is tested alone: with a dead zone of 0.25, (0.2, 0.6) becomes (0, 0.6).
    if (std::abs(primaryTouchpad[axis]) < deadZoneTouchPad) primaryTouchpad[axis] = 0;
  }
  const auto character = get<CharacterController>();
  if (character->grounded()) {
    // Replaces the whole velocity, which also clears the fall speed; in the air the last
    // horizontal motion carries on.
    velocity_ = object().forward() * (primaryTouchpad.y + Input::axis("Elevator")) * speed;
  }
  // Delta applies twice, here turning acceleration into speed and below turning speed into
  // distance.
  velocity_.y -= gravity * Clock::delta();
  character->move(velocity_ * Clock::delta());
  const float turn = (primaryTouchpad.x + Input::axis("Aileron")) * rotateSpeed;
  object().setEuler(object().euler() + kUp * turn);
}

}  // namespace skyrend
