/*
 * Moves the undercarriage as a timed sequence: ToggleGear begins the movement, waits for the clip
 * to play, and ends it. The command, messages and sound come at the beginning, the final position
 * and the stowing of the wheels at the end. Tapping adds a speed check before the toggle, and the
 * cockpit lamp shows each stage.
 */
#include "game/flight/systems/sim_landing_gear.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/core/controls/cockpit_panel.h"
#include "game/core/settings/global_network.h"
#include "game/core/show.h"
#include "game/flight/animation_mixer.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/systems/sim_aircraft_hook_control.h"

namespace skyrend {

COMPONENT(SimLandingGear,
          FIELDS(animationMixer, simAircraftHook, gearGOs, gearSoundSource, gearUpClip,
                 gearDownClip, isAI, animationSpeed, gearAnimationClipLen, maxLandingGearSpeed,
                 gearDown, isGearDown, inprogress),
          MESSAGES(SetAIAircraft, TouchTap, ToggleGear, InitialStateSync, LandingGearFailed));

void SimLandingGear::TouchTap(const std::string& source) {
  if (source != "tapGear") return;
  // Raising is allowed at any speed; only lowering is refused from the limit on.
  if (gearDown || animationMixer->aircraft->fwdAirspeed < maxLandingGearSpeed) {
    broadcast("ToggleGear");
  } else if (!GlobalNetwork::isNoHUD) {
    cockpit.say("Exceed undercarriage speed.");
  }
}

Routine SimLandingGear::ToggleGear() {
  if (const Ref<Camera> camera = isAI ? nullptr : Camera::main()) {
    camera->broadcast("ShakeCameraIn3Second", 0.001f);
  }
  // A toggle during a movement is dropped, or two endings would overlap.
  if (inprogress) co_return;
  beginMovement();
  // With the defaults, 10 s of clip at speed 3 take about 3.3 s.
  co_await seconds(gearAnimationClipLen / animationSpeed);
  endMovement();
}

void SimLandingGear::InitialStateSync() { sendUp(positionMessage()); }

void SimLandingGear::LandingGearFailed() {
  logInfo("Landing Gear Failed");
  for (const Ref<Object> wheel : gearGOs) {
    show(wheel, false);
  }
}

void SimLandingGear::onStart() {
  constexpr float kAtOnce = 1000;
  // A thousandfold speed puts the gear into its starting position without a visible movement.
  animationMixer->GearUp(!gearDown, animationSpeed * kAtOnce);
  if (isAI) return;
  cockpit.connect();
  if (!cockpit.panel) return;
  cockpit.panel->goLandingGear = object();
  cockpit.panel->EnableTapLandingGear(true);
  showLamp(lamp::kDown);
}

void SimLandingGear::beginMovement() {
  inprogress = true;
  gearDown = !gearDown;
  animationMixer->GearUp(!gearDown, animationSpeed);
  sendUp(positionMessage());
  // Sent down as well as up, since the flaps that follow the gear lie at or below this object.
  broadcast(positionMessage());
  cockpit.say(gearDown ? "Landing gear down" : "Landing gear up");
  if (gearSoundSource) gearSoundSource->playOneShot(gearDown ? gearDownClip : gearUpClip);
  // The wheels work from the start of a lowering and are stowed only at the end of a raising, so
  // they can feel the ground throughout both movements.
  if (gearDown) setStowed(false);
  showLamp(lamp::kMoving);
}

void SimLandingGear::endMovement() {
  inprogress = false;
  isGearDown = gearDown;
  showLamp(gearDown ? lamp::kDown : lamp::kUp);
  if (gearDown) return;
  setStowed(true);
  // The message is a toggle, so it goes out only when the hook is down.
  if (simAircraftHook && simAircraftHook->hookDown) simAircraftHook->broadcast("ToggleHook");
}

Name SimLandingGear::positionMessage() const {
  return gearDown ? Name("LandingGearDown") : Name("LandingGearUp");
}

// A stowed wheel neither turns nor feels for the ground, which it would do sideways.
void SimLandingGear::setStowed(bool stowed) {
  constexpr float kStowedBrake = 100000;  // N·m
  for (const Ref<Object> mount : gearGOs) {
    if (!mount) continue;
    // Empty entries are skipped, but every other mount must carry a WheelCollider.
    WheelCollider& wheel = *mount->get<WheelCollider>();
    wheel.brakeTorque = stowed ? kStowedBrake : 0;
    wheel.setEnabled(!stowed);
  }
}

void SimLandingGear::showLamp(Color color) const {
  if (cockpit.panel && cockpit.panel->buttonGear) cockpit.panel->buttonGear->color = color;
}

}  // namespace skyrend
