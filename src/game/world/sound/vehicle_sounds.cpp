/*
 * Turns the motion of vehicles into volume and pitch. Most components here read a speed, an engine
 * or another source afresh on every update and write the result straight to their sources, so a
 * value set elsewhere lasts only until the next update. Messages switch engines and sirens on and
 * off between updates. The canopy component differs: it sets one mixer level that all outdoor
 * sounds share.
 */
#include "game/world/sound/vehicle_sounds.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "game/core/settings/global_graphics.h"
#include "game/flight/animation_control.h"
#include "game/flight/engines/contrail_control.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/flight/helicopter/sim_heli_rotor.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/systems/sim_auto_canopy.h"
#include "game/world/sound/sim_sound_effect_planes.h"

namespace skyrend {
namespace {

constexpr Name kOutdoorLevel = "SFX_outdoor_vol";
constexpr float kCanopyDamping = -7.5f;  // dB

}  // namespace

COMPONENT(SimSoundEffectHeli,
          FIELDS(engine, rotor, bladeSound, engineSound, enginePitchFactor, bladePitchFactor,
                 bladePitchMin, bladePitchMax, engineVolumeFactor, bladeVolumeFactor));

void SimSoundEffectHeli::onStep() {
  if (!engine || !rotor) return;
  const float enginePercent = engine->engineRPM / engine->engineMaxRPM;
  // Lift as a share of engineMaxRPM times liftFactor: with 300 and 2, a lift of 300 gives 0.5. At
  // the default factors that sets a blade volume of 0.5 outside the cockpit, while the pitch is
  // held up at 0.7.
  const float bladePercent = rotor->liftForce / (engine->engineMaxRPM * rotor->liftFactor);
  engineSound->setPitch(enginePercent * enginePitchFactor);
  bladeSound->setPitch(clamp(bladePercent * bladePitchFactor, bladePitchMin, bladePitchMax));
  engineSound->setVolume(volume_factor * engineVolumeFactor * enginePercent);
  bladeSound->setVolume(volume_factor * bladeVolumeFactor * bladePercent);
  // Set last, so a change of view is heard from the next step on.
  volume_factor = listeningFromCockpit() ? 0.25f : 1;
}

COMPONENT(SimSoundEffectManager, FIELDS(aircraft, wind, wind_vol_factor, wind_pitch_factor,
                                        wind_pitch_min, wind_pitch_max));

void SimSoundEffectManager::onFrame() {
  // Without an aircraft the last airspeed stays in force and the wind keeps blowing. At the
  // defaults, 100 m/s gives volume 1 and pitch 0.85.
  if (aircraft) airspeed = aircraft->fwdAirspeed;
  wind->setVolume(airspeed * wind_vol_factor);
  wind->setPitch(std::min(airspeed * wind_pitch_factor + wind_pitch_min, wind_pitch_max));
}

COMPONENT(WindNoiseController, FIELDS(rig, maxSpeed));

void WindNoiseController::onFrame() {
  AudioSource& noise = *get<AudioSource>();
  noise.setVolume(rig ? rig->speed() / maxSpeed : 0);
  // The fourth power of the volume keeps the pitch low until the body nears maxSpeed: at 75 of 150
  // m/s the volume is 0.5 and the pitch 0.0625.
  noise.setPitch(square(square(noise.volume())));
}

COMPONENT(AudioSourceControlBySpeed,
          FIELDS(rig_platform, idleEngineSound, propAnimationControl, maxVolumeSpeedFactor),
          MESSAGES(EngineOn, _EngineOff, Explode));

void AudioSourceControlBySpeed::onCreate() { get<AudioSource>()->setVolume(0); }

void AudioSourceControlBySpeed::onStart() {
  // Kept because onFrame overwrites the animation's speed with this base plus the vehicle's speed;
  // reading it back later would add the speed again and again.
  if (propAnimationControl) normalPropSpeed = propAnimationControl->speed;
  if (idleEngineSound) idleEngineSound->setVolume(1);
  // Simplified graphics go without a contrail. The return skips the rest of the method, so steps
  // that must run at any setting belong above it.
  if (GlobalGraphics::simplifyGraphic != 0) return;
  Object& contrail = Template::get(ContrailControl::kTemplate).instantiate(&object());
  contrail.get<ContrailControl>()->rigAircraft = rig_platform;
}

void AudioSourceControlBySpeed::onFrame() {
  AudioSource& airflow = *get<AudioSource>();
  // An idle sound at zero volume counts as an engine that is silent, and the airflow falls silent
  // with it.
  if (!idleEngineSound || idleEngineSound->volume() == 0 || !rig_platform)
    return airflow.setVolume(0);
  // The clock can stand still, and the acceleration below divides by the step.
  if (Clock::delta() == 0) return;

  const float speed = rig_platform->speed();
  // Speed plus ten times the acceleration, so the engine seems to strain as it speeds up. A steady
  // 100 m/s aims at pitch 1.3; gaining 2 m/s each second makes the effort 120 and the pitch 1.4.
  // The exchange stores this frame's speed for the next.
  const float effort = speed + (speed - std::exchange(prevSpeed, speed)) / Clock::delta() * 10;
  pitch = blend(pitch, clamp(effort * 0.005f + 0.8f, 0.9f, 1.5f), Clock::delta());
  airflow.setVolume(speed / maxVolumeSpeedFactor);
  airflow.setPitch(pitch);
  idleEngineSound->setPitch(pitch);
  if (propAnimationControl) propAnimationControl->speed = speed + normalPropSpeed;
}

void AudioSourceControlBySpeed::switchSources(bool on) {
  get<AudioSource>()->setEnabled(on);
  if (idleEngineSound) idleEngineSound->setEnabled(on);
}

void AudioSourceControlBySpeed::Explode() {
  if (idleEngineSound) idleEngineSound->destroy();
  get<AudioSource>()->setVolume(0);
}

COMPONENT(AudioSourceExtControl,
          FIELDS(rig_platform, controllerAudioSource, pitchPower, pitchFactor, speedVolumeFactor,
                 baseVolume, volumeAdjustFactor),
          MESSAGES(SlowStart, TurnOffEngineSound), UNSENT(TurnOnEngineSound));

void AudioSourceExtControl::TurnOffEngineSound() { get<AudioSource>()->mute = true; }
void AudioSourceExtControl::TurnOnEngineSound() { get<AudioSource>()->mute = false; }

void AudioSourceExtControl::onFrame() {
  AudioSource& layer = *get<AudioSource>();
  if (!controllerAudioSource) return layer.setVolume(0);
  const float speedFactor = rig_platform ? rig_platform->speed() / speedVolumeFactor : 1;
  // The clamp comes before volumeAdjustFactor, which thus scales the finished level. A leading
  // volume of 0.8 at 50 m/s, with speedVolumeFactor 25, makes 1.6, is cut to 1, and a factor of
  // 0.5 leaves 0.5.
  layer.setVolume(clamp01(controllerAudioSource->volume() * speedFactor + baseVolume) *
                  volumeAdjustFactor);
  layer.setPitch(std::pow(controllerAudioSource->pitch(), pitchPower) * pitchFactor);
}

COMPONENT(AirSirenController, FIELDS(sirenAudio, rigVehicle, volumeFactor, siren_on),
          MESSAGES(ActivateSiren));

void AirSirenController::onEnable() {
  rampup_vol = 0;
  sirenAudio->loop = true;
  sirenAudio->mute = true;
  // The loop runs muted from the start, so turning the siren on only has to lift the mute.
  sirenAudio->play();
}

void AirSirenController::onDisable() {
  if (sirenAudio) sirenAudio->stop();
}

void AirSirenController::onFrame() {
  sirenAudio->mute = !siren_on || !rigVehicle;
  if (sirenAudio->mute) return;
  // Grows only while the siren is heard and returns to zero on enabling, so a siren switched off
  // and on again resumes at the level it had reached.
  rampup_vol = blend(rampup_vol, 1, 2 * Clock::delta());
  const float drive = rigVehicle->speed() * rampup_vol;
  sirenAudio->setVolume(drive * 0.015f);
  sirenAudio->setPitch(std::min(drive * volumeFactor, 1.25f));
}

COMPONENT(CanopyOpenCloseSFX, FIELDS(simAutoCanopy, isAI), MESSAGES(SetAIAircraft));

void CanopyOpenCloseSFX::onFrame() {
  // The level is shared by the whole mixer, so an AI aircraft must leave it alone. onDestroy
  // checks isAI as well, or this removal would reset the player's damping.
  if (isAI) return destroy();
  const bool shutIn = simAutoCanopy && !simAutoCanopy->isCanopyOpen && listeningFromCockpit();
  Audio::setParameter(kOutdoorLevel, shutIn ? kCanopyDamping : 0);
}

void CanopyOpenCloseSFX::onDestroy() {
  if (!isAI) Audio::setParameter(kOutdoorLevel, 0);
}

}  // namespace skyrend
