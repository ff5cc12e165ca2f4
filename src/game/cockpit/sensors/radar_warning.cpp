/*
 * Shows and sounds radar notices to a pilot, and makes a painted object visible to radars for a
 * time. In both components a notice sets a timer, and a SlowUpdate() each second counts it down
 * and undoes the effect when it reaches 0. A new notice before then only renews the time.
 */
#include "game/cockpit/sensors/radar_warning.h"

#include "engine/audio/audio_source.h"
#include "game/core/layers.h"
#include "game/core/sea_level.h"
#include "game/core/show.h"

namespace skyrend {
namespace {

constexpr int kLockToneTime = 5;  // s
constexpr int kPaintedTime = 10;  // s

}  // namespace

COMPONENT(SimRWRReceiver,
          FIELDS(searchVector, lockVector, launchVector, aud_SEARCH, aud_LOCK, aud_LAUNCH,
                 blipDelay, volume, timer),
          MESSAGES(RWR_Vector_SEARCH, RWR_Vector_LOCK, RWR_Vector_LAUNCH, PilotEjected,
                   SlowUpdate));
COMPONENT(RadarPickup, FIELDS(pickupTag, timer), MESSAGES(SlowUpdate),
          UNSENT(RWR_Audible, RWR_Audible_Loop));

void SimRWRReceiver::onStart() {
  get<AudioSource>()->setVolume(volume);
  for (const Ref<Object> vector : {searchVector, lockVector, launchVector}) show(vector, false);
  repeat("SlowUpdate", 1, 1);
}

void SimRWRReceiver::RWR_Vector_SEARCH(Vec3 emitter) {
  draw(searchVector, emitter);
  if (aud_SEARCH) get<AudioSource>()->playOneShot(aud_SEARCH);
}

void SimRWRReceiver::RWR_Vector_LAUNCH(Vec3 emitter) {
  draw(launchVector, emitter);
  if (aud_LAUNCH) get<AudioSource>()->playOneShot(aud_LAUNCH);
}

void SimRWRReceiver::RWR_Vector_LOCK(Vec3 emitter) {
  draw(lockVector, emitter);
  // The tone starts only from silence; restarting the loop with every notice would make it
  // stutter. It ends four to five seconds after the last notice, depending on when the next tick
  // falls.
  if (std::exchange(timer, kLockToneTime) > 0) return;
  const auto speaker = get<AudioSource>();
  speaker->clip = aud_LOCK;
  speaker->loop = true;
  speaker->play();
}

void SimRWRReceiver::draw(Ref<Object> vector, Vec3 emitter) {
  if (!vector) return;
  // Adding this peer's own sea-level origin turns the shared position into a local world position.
  const Vec3 local = object().directionToLocal(emitter + seaLevelOrigin() - object().position());
  Object& line = vector->clone(&object());
  // Height is ignored. An emitter directly to the right gives 90 degrees, so the upright line is
  // turned by -90.
  line.setLocalPose({}, fromEuler(0, 0, -atan2Deg(local.x, local.z)));
  line.setActive(true);
  line.destroyAfter(blipDelay * 5);
}

void SimRWRReceiver::SlowUpdate() {
  // A timer at 0 is idle, so the code below runs once, on the step from 1 to 0.
  if (timer == 0 || --timer > 0) return;
  const auto speaker = get<AudioSource>();
  speaker->stop();
  speaker->loop = false;
}

void RadarPickup::onCreate() {
  // Kept before the layer is replaced, since RWR_Audible() needs it to bring the object back.
  layer_ = object().layer();
  object().setLayer(layers::kDefault);
  repeat("SlowUpdate", 1, 1);
}

void RadarPickup::RWR_Audible() {
  object().setTag(pickupTag);
  object().setLayer(layer_);
  timer = kPaintedTime;
}

void RadarPickup::SlowUpdate() {
  if (timer == 0 || --timer > 0) return;
  object().setLayer(layers::kDefault);
  object().setTag("Untagged");
}

}  // namespace skyrend
