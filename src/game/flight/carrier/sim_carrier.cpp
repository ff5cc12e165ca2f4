/*
 * Places a fleet, pushes its ship along and plays the clips of its deck. The master writes a
 * random place and heading to the room, and every peer, the master too, polls the room and takes
 * its pose from there. The thrust and the clips work apart from this, on the body and the
 * animation player of their own objects.
 */
#include "game/flight/carrier/sim_carrier.h"

#include "engine/animation/animation_player.h"
#include "engine/physics/physics.h"
#include "game/core/chance.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/sea_level.h"
#include "game/core/show.h"
#include "services/realtime/realtime.h"

namespace skyrend {

COMPONENT(SimCarrierRandomPosition, FIELDS(disbleOnEasyMode, spawnAreas, secondRandomPosition),
          MESSAGES(SlowUpdate));
COMPONENT(SimCarrierMovement);
COMPONENT(SimCarrierAniMixer, FIELDS(hasBlastDoors), MESSAGES(remoteSyncWaveNow));

void SimCarrierRandomPosition::onStart() {
  // In easy mode this neither draws nor polls, so the fleet stays where the scene has it and the
  // second one is not shown from here.
  if (disbleOnEasyMode && playingEasy()) return;
  if (Realtime::isMaster()) {
    // The place is stored relative to the sea level origin, and SlowUpdate adds the reader's own
    // origin back.
    const Vec3 location = drawPosition() - seaLevelOrigin();
    Realtime::setRoomProperties({{locationKey(), location}, {headingKey(), randomRange(0, 360)}});
  }
  repeat("SlowUpdate", 0, 3);
}

Vec3 SimCarrierRandomPosition::drawPosition() const {
  constexpr float kSeaRoom = 1000;  // m
  if (spawnAreas.empty()) return object().position();
  const Object& area = *pickAtRandom(spawnAreas);
  // With a radius of 5000 m the offset on each axis lies within 4000 m of the centre.
  const float reach = area.get<SphereCollider>()->radius - kSeaRoom;
  const float x = area.position().x + randomRange(-reach, reach);
  const float z = area.position().z + randomRange(-reach, reach);
  return {x, object().position().y, z};
}

void SimCarrierRandomPosition::SlowUpdate() {
  const auto location = property<Vec3>(Realtime::roomProperties(), locationKey());
  const auto heading = property<float>(Realtime::roomProperties(), headingKey());
  // Until both values have arrived the fleet stays put and the next poll tries again. One test of
  // the sum covers all four numbers, as a NaN or an infinity in any of them carries over into it.
  if (!location || !heading || !isFinite(*location + *heading)) return;
  const Vec3 attitude = object().euler();
  object().setPose(*location + seaLevelOrigin(), fromEuler(attitude.x, *heading, attitude.z));
  show(secondRandomPosition, true);
}

void SimCarrierMovement::onStep() {
  if (const auto body = get<Body>()) body->addLocalForce(-kForward * kThrust);
}

void SimCarrierAniMixer::onStart() {
  get<AnimationPlayer>()->blendIn(kWaveClip);
  if (!hasBlastDoors) return;
  // At speed 0 the doors are blended in but do not move until a catapult toggles them.
  for (const Name door : kBlastDoorClips) PlayAnimationToggle(door, 0, false);
}

void SimCarrierAniMixer::onStep() {
  if (!hasBlastDoors) return;
  static const std::array<Name, 2> kDoors{kBlastDoorClips[0], kBlastDoorClips[1]};
  for (const Name name : kDoors) {
    ClipState* door = get<AnimationPlayer>()->find(name);
    // A door that has run past either end is stopped and set back to that end. A clip of 2 s found
    // at 2.03 s is set to 2 s, which counts as within range, so a later toggle can run it back.
    if (!door || (door->time() >= 0 && door->time() <= door->length())) continue;
    door->setSpeed(0);
    door->setTime(clamp(door->time(), 0, door->length()));
  }
}

void SimCarrierAniMixer::PlayAnimationToggle(Name clipName, float speed, bool reverse) {
  ClipState* clip = get<AnimationPlayer>()->state(clipName);
  if (!clip) return;
  clip->setSpeed(reverse ? -speed : speed);
  clip->blendIn();
}

void SimCarrierAniMixer::remoteSyncWaveNow(float waveTime) {
  if (ClipState* wave = get<AnimationPlayer>()->state(kWaveClip)) wave->setTime(waveTime);
}

}  // namespace skyrend
