/*
 * Turns pilot notches, gear messages and remote settings into one flap setting from 0 to 1. They
 * all end in apply, which passes the setting to the cockpit, the surfaces, the elevator trim and
 * the animation, and sends it up. Notches go through move first, which chooses the limit that
 * apply enforces at speed.
 */
#include "game/flight/systems/sim_flaps.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "game/core/controls/cockpit_panel.h"
#include "game/core/settings/global_input.h"
#include "game/flight/aero/sim_airfoil.h"
#include "game/flight/animation_mixer.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {
namespace {

constexpr float kNotch = 0.25f;
constexpr float kMostAtSpeed = 0.5f;

}  // namespace

COMPONENT(SimFlaps,
          FIELDS(animationMixer, airfoils, elevator, elevator1, flapsSoundSource, flapsDownClip,
                 isAI, flapsConstant, TakeOffTrim, elevatorTrim, maxFlapsSpeed, flapsPercentage,
                 flapsDown),
          MESSAGES(SetAIAircraft, FlapsDn, FlapsUp, RetractFlaps, LandingGearDown, LandingGearUp,
                   REMOTE_ApplyFlapsSetting),
          UNSENT(DeployFlaps));

void SimFlaps::FlapsDn() { move(kNotch); }

void SimFlaps::FlapsUp() { move(-kNotch); }

void SimFlaps::DeployFlaps() {
  // The flag makes a repeated deploy do nothing; RetractFlaps has to clear it first. Notches leave
  // it as it is.
  if (!std::exchange(flapsDown, true)) apply(1);
}

void SimFlaps::RetractFlaps() {
  if (std::exchange(flapsDown, false)) apply(0);
}

void SimFlaps::LandingGearDown() {
  if (GlobalInput::easyFlightModel) DeployFlaps();
}

void SimFlaps::LandingGearUp() {
  if (GlobalInput::easyFlightModel) RetractFlaps();
}

void SimFlaps::onStart() {
  if (isAI || !belongsToPlayer(*this)) return;
  flapsPercentage = 0;
  cockpit.connect();
  if (!cockpit.panel) return;
  cockpit.panel->goFlaps = object();
  cockpit.panel->EnableTapFlaps(true);
  if (const Ref<Text> display = cockpit.panel->textFLAPS) {
    display->text = "0%";
    display->color = lamp::kUp;
  }
}

void SimFlaps::move(float change) {
  // At 150 m/s with half flaps, a notch down asks for 0.75; apply cuts it back to 0.5, reports the
  // jam and leaves the surfaces alone.
  flapsMaxDeploy = tooFast() ? kMostAtSpeed : 1;
  apply(flapsPercentage + change);
}

void SimFlaps::apply(float setting) {
  // A setting that is not a number counts as flaps up.
  flapsPercentage = std::isnan(setting) ? 0 : clamp01(setting);
  if (tooFast() && flapsPercentage > flapsMaxDeploy) {
    flapsPercentage = flapsMaxDeploy;
    cockpit.say("Flaps jammed!");
    return;
  }

  const std::string percent = toText(flapsPercentage * 100) + "%";
  cockpit.say("Flaps " + percent);
  if (cockpit.panel && cockpit.panel->textFLAPS) cockpit.panel->textFLAPS->text = percent;
  if (flapsSoundSource) flapsSoundSource->playOneShot(flapsDownClip);
  for (const Ref<SimAirfoil> surface : {elevator, elevator1}) {
    // With the default 3 degrees and no trim of its own, an elevator gets 1.5 degrees at half
    // flaps.
    if (surface) surface->alpha_trim = elevatorTrim + flapsPercentage * TakeOffTrim;
  }
  for (const Ref<SimAirfoil> surface : airfoils) {
    if (surface) surface->flap_constant = flapsPercentage * flapsConstant;
  }
  if (animationMixer) animationMixer->inputFlapsSetting = flapsPercentage;
  sendUp("ApplyFlapsSetting_NET", flapsPercentage);
}

bool SimFlaps::tooFast() const {
  // Without a mixer or its aircraft there is no speed to judge by, so the flaps do not jam.
  const Ref<SimAircraft> aircraft = animationMixer ? animationMixer->aircraft : nullptr;
  return aircraft && aircraft->fwdAirspeed >= maxFlapsSpeed;
}

}  // namespace skyrend
