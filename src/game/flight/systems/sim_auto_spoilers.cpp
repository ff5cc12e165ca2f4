/*
 * Decides once a second whether the spoilers stand up, and sets the animation and the airfoils'
 * spoiler constant together.
 */
#include "game/flight/systems/sim_auto_spoilers.h"

#include "engine/core.h"
#include "game/flight/aero/sim_airfoil.h"
#include "game/flight/animation_mixer.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/flight/systems/sim_auto_air_brake.h"

namespace skyrend {

COMPONENT(SimAutoSpoilers,
          FIELDS(animationMixer, aircraftControl, airfoils, isSwingWingsSpoiler, animationSpeed,
                 throttleMinActivate, spoilerConstant),
          MESSAGES(SlowStart, SlowUpdate));

void SimAutoSpoilers::onStart() {
  callAfter("SlowStart", 3);
  repeat("SlowUpdate", 1, 1);
}

void SimAutoSpoilers::SlowUpdate() {
  constexpr float kSwept = 0.25f;
  // The mixer is read only for a swing wing, so other aircraft may go without one. A position of
  // exactly 0.25 already counts as swept and keeps the spoilers down.
  const bool swept = isSwingWingsSpoiler && animationMixer->swingWingsPos >= kSwept;
  setDeployed(!swept && wantsToSlowDown(*aircraftControl, throttleMinActivate));
}

void SimAutoSpoilers::setDeployed(bool deployed) {
  if (animationMixer) animationMixer->SpoilersDeploy(deployed, animationSpeed);
  for (const Ref<SimAirfoil> surface : airfoils) {
    if (surface) surface->spoiler_constant = deployed ? spoilerConstant : 0;
  }
}

}  // namespace skyrend
