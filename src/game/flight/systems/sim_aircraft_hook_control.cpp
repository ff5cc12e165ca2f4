/*
 * A tap on the cockpit button goes through TouchTap to ToggleHook, which starts the animation,
 * reports the new state upwards and waits out the clip before showing the final lamp. hookDown
 * changes at once, while inprogress is set only for a raising, so a lowering can be reversed
 * halfway.
 */
#include "game/flight/systems/sim_aircraft_hook_control.h"

#include "engine/ui/button.h"
#include "game/core/controls/cockpit_panel.h"
#include "game/flight/animation_mixer.h"

namespace skyrend {

COMPONENT(SimAircraftHookControl,
          FIELDS(animationMixer, isAI, isRemote, isDisabled, requireGearDown_to_drop_hook,
                 animationSpeed, hookDown, inprogress),
          MESSAGES(SetAIAircraft, TouchTap, ToggleHook, InitialStateSync, RemoteHookDown,
                   RemoteHookUp));

void SimAircraftHookControl::TouchTap(const std::string& source) {
  if (source != "tapHook") return;
  // The gear condition holds for raising as well as lowering, but only for taps: ToggleHook itself
  // does not check it.
  if (!requireGearDown_to_drop_hook || animationMixer->gearDown) broadcast("ToggleHook");
}

Routine SimAircraftHookControl::ToggleHook() {
  if (inprogress) co_return;
  const bool lowering = !hookDown;
  hookDown = lowering;
  inprogress = !lowering;
  animationMixer->HookUp(lowering, animationSpeed);
  InitialStateSync();
  cockpit.say(lowering ? "Hook down" : "Hook up");
  showLamp(lamp::kMoving);

  co_await seconds(AnimationMixer::kClipLength / animationSpeed);
  // Going on would clear the inprogress flag of that raising and show the lamp for a lowered hook.
  if (lowering && !hookDown) co_return;  // a raising has taken over
  inprogress = false;
  showLamp(lowering ? lamp::kDown : lamp::kUp);
}

void SimAircraftHookControl::InitialStateSync() {
  sendUp(hookDown ? Name("HookDown") : Name("HookUp"), animationSpeed);
}

void SimAircraftHookControl::onStart() {
  if (!isAI) cockpit.connect();
  if (!hasButton()) return;
  cockpit.panel->goHook = object();
  cockpit.panel->EnableTapHook(true);
  showLamp(lamp::kUp);
}

void SimAircraftHookControl::showLamp(Color color) const {
  if (hasButton() && cockpit.panel->buttonHook) cockpit.panel->buttonHook->color = color;
}

}  // namespace skyrend
