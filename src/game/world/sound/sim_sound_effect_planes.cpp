#include "game/world/sound/sim_sound_effect_planes.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "game/core/layers.h"
#include "game/core/settings/global_input.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/systems/sim_auto_canopy.h"

namespace skyrend {
namespace {

constexpr float kUnknownTopSpeed = 100;  // m/s, until the flight state knows its own
constexpr float kFlyBySpeed = 25;  // m/s at which the far sound begins; it is full at twice that

void setVolume(Ref<AudioSource> source, float volume) {
  if (source) source->setVolume(volume);
}

void setPitch(Ref<AudioSource> source, float pitch) {
  if (source) source->setPitch(pitch);
}

}  // namespace

bool listeningFromCockpit() {
  const Ref<Camera> camera = Camera::main();
  return camera && camera->object().layer() == layers::kCockpit;
}

COMPONENT(SimSoundEffectPlanes,
          FIELDS(simAircraft, turbineEngine, isPistonEngine, pitchMin, pitchTravel, volumeMin,
                 volumeTravel, turbineSound, exhaustSoundNear, planeSoundFar1, planeSoundFar2,
                 cockpit_turbine, cockpit_wind, cockpit_wind_highspeed, isAI),
          MESSAGES(SetAIAircraft));

void SimSoundEffectPlanes::onStart() {
  // The shared flag is written by a canopy; an open cockpit has none, so the player's own aircraft
  // says it is open, lest a closed canopy of an earlier flight go on damping this one.
  Object& vehicle = object().root();
  if (!isAI && vehicle.tag() == "Player" && !vehicle.getBelow<SimAutoCanopy>(Search::All)) {
    GlobalInput::isCanopyOpen = true;
  }
}

float SimSoundEffectPlanes::listenerVolume() const {
  if (GlobalInput::isCanopyOpen || !listeningFromCockpit()) return 1;
  return GlobalInput::soundInsideDuct * (isAI ? 3 : 1);
}

void SimSoundEffectPlanes::onFrame() {
  if (!simAircraft || !simAircraft->myRigid) return;
  const float speed = simAircraft->myRigid->speed();
  const float idle = turbineEngine ? turbineEngine->engineRPM / turbineEngine->engineMinRPM : 0.3f;
  const float power = turbineEngine ? turbineEngine->enginePercent : 1;
  const float heard = listenerVolume();

  const float pitch = pitchTravel * power + pitchMin * (isPistonEngine ? 1 : idle);
  setPitch(turbineSound, pitch);
  setPitch(cockpit_turbine, pitch);
  setVolume(turbineSound, idle * heard);
  setVolume(exhaustSoundNear, heard * (volumeTravel * power + idle * volumeMin));
  for (const auto far : {planeSoundFar1, planeSoundFar2}) {
    setVolume(far, heard * (speed - kFlyBySpeed) / kFlyBySpeed);
  }

  setVolume(cockpit_wind, speed / 100);
  const float top = simAircraft->topSpeed_ms > 0 ? simAircraft->topSpeed_ms : kUnknownTopSpeed;
  // Beyond the top speed, in a dive, the rush goes on rising in pitch though no louder.
  const float nearTop = speed / top;
  setVolume(cockpit_wind_highspeed, nearTop);
  setPitch(cockpit_wind_highspeed, std::max(1.f, nearTop * 1.5f));
}

}  // namespace skyrend
