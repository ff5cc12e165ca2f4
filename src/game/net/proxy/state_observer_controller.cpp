/*
 * Puts relayed messages into effect on another player's vehicle. Gear, afterburner and hook
 * changes are applied as soon as their message arrives, whereas a head rotation is just stored as
 * a target, which onFrame then approaches frame by frame. A part without its reference is passed
 * over.
 */
#include "game/net/proxy/state_observer_controller.h"

#include "engine/physics/wheel_collider.h"
#include "game/core/show.h"
#include "game/flight/animation_mixer.h"

namespace skyrend {

COMPONENT(StateObserverController,
          FIELDS(animationMixer, gearAnimationSpeed, gearUp, goLandingGearUp, goLandingGearUp1,
                 goLandingGearDown, goLandingGearDown1, goAfterBurner, tPilotHeadPivot, reverseHead,
                 wheelColliders),
          MESSAGES(LandingGearDown, LandingGearUp, AfterburnON, AfterburnOFF, RemoteHookUp,
                   RemoteHookDown, UpdatePilotHeadRotation));

void StateObserverController::showGear(bool up) {
  gearUp = up;
  for (const auto wheel : wheelColliders) {
    show(wheel, !up);
  }
  show(std::array{goLandingGearUp, goLandingGearUp1}, up);
  show(std::array{goLandingGearDown, goLandingGearDown1}, !up);
  if (animationMixer) animationMixer->GearUp(up, gearAnimationSpeed);
}

void StateObserverController::AfterburnON() { show(goAfterBurner, true); }
void StateObserverController::AfterburnOFF() { show(goAfterBurner, false); }

void StateObserverController::RemoteHookUp(float speed) {
  // Both hook messages end in the mixer's HookUp: the up message passes false and the down message
  // true.
  if (animationMixer) animationMixer->HookUp(false, speed);
}

void StateObserverController::RemoteHookDown(float speed) {
  if (animationMixer) animationMixer->HookUp(true, speed);
}

void StateObserverController::UpdatePilotHeadRotation(Vec2 degrees) {
  // The limits apply before the half turn is added. With reverseHead, a yaw of 120 is first cut to
  // 90 and then becomes 270.
  pilotHeadTargetRotation = {clamp(degrees.x, -45, 45),
                             clamp(degrees.y, -90, 90) + (reverseHead ? 180 : 0)};
}

void StateObserverController::onFrame() {
  if (!tPilotHeadPivot) return;
  // head_ keeps the eased angle between frames, so the head glides to a new target instead of
  // jumping.
  head_ = blend(head_, pilotHeadTargetRotation, 4 * Clock::delta());
  tPilotHeadPivot->setLocalEuler({head_, 0});
}

}  // namespace skyrend
