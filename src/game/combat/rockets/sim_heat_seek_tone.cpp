/*
 * Picks a target from the radar's contacts at each radar update and passes changes on to the
 * missiles. The frame update only reads the locked target and plays the matching tone.
 */
#include "game/combat/rockets/sim_heat_seek_tone.h"

#include "engine/audio/audio_source.h"
#include "game/cockpit/sensors/sim_radar.h"
#include "game/core/global.h"

namespace skyrend {

COMPONENT(SimHeatSeekTone,
          FIELDS(radar, distance, lockedTarget, heatSeekMissiles, heatSeekMissiles2, seekTone,
                 lockTone, setTarget),
          MESSAGES(RadarUpdate));

void SimHeatSeekTone::onFrame() {
  AudioSource& sound = *get<AudioSource>();
  const AudioClipPtr& tone = lockedTarget ? lockTone : seekTone;
  // Starting the clip anew at each frame would never let it get past its beginning.
  if (sound.clip == tone && sound.isPlaying()) return;
  sound.clip = tone;
  sound.loop = true;
  sound.play();
}

void SimHeatSeekTone::RadarUpdate() {
  lockedTarget = nullptr;
  distance = radar->radarRange;
  for (const Ref<Object> target : radar->targetList) {
    if (!target) continue;
    const float range = length(target->position() - object().position());
    const float aspect = angleBetween(radar->object().forward(), target->forward());
    // The distance shrinks with each find: of contacts at 3000, 2000 and 2500 m, the second
    // replaces the first and the third fails. The aspect is the angle between the two noses, 0
    // when both point the same way.
    if (range >= distance || aspect > Global::maxHeatSeekLockAngle) continue;
    lockedTarget = target;
    distance = range;
  }

  const bool wasAnnounced = std::exchange(setTarget, static_cast<bool>(lockedTarget));
  if (!lockedTarget) {
    // Clearing is sent once. As the flag is then down, the same target is announced again when it
    // comes back.
    if (wasAnnounced) announce("ClearHeatSeekTarget", {});
  } else if (std::exchange(announced_, lockedTarget) != lockedTarget || !wasAnnounced) {
    announce("SetHeatSeekTarget", packArguments(lockedTarget));
  }
}

void SimHeatSeekTone::announce(Name message, Arguments args) {
  if (heatSeekMissiles) heatSeekMissiles->broadcastValues(message, args);
  for (const Ref<Object> rails : heatSeekMissiles2) {
    if (rails) rails->broadcastValues(message, args);
  }
  object().sendUpValues(message, args);
}

}  // namespace skyrend
