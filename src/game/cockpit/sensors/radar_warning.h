#pragma once

// Telling a pilot who is looking at him. The emitter's notices "RWR_Vector_SEARCH",
// "RWR_Vector_LOCK" and "RWR_Vector_LAUNCH" carry the emitter's position from the "SeaLevel"
// object, which is the same on every peer.

#include "engine/core.h"

namespace skyrend {

class AudioClip;

/// The receiver: a short-lived line towards the emitter on its scope, and a tone.
class SimRWRReceiver final : public Component {
 public:
  Ref<Object> searchVector, lockVector, launchVector;  ///< copied for each notice; they point up
  std::shared_ptr<AudioClip> aud_SEARCH, aud_LOCK, aud_LAUNCH;
  float blipDelay = 1;  ///< s; a line lasts five times as long
  float volume = 0.75f;
  int timer = 0;  ///< s left of the lock tone

  void RWR_Vector_SEARCH(Vec3 emitter);
  void RWR_Vector_LOCK(Vec3 emitter);
  void RWR_Vector_LAUNCH(Vec3 emitter);
  void PilotEjected() { object().destroy(); }

 private:
  void onStart() override;
  void SlowUpdate();
  void draw(Ref<Object> vector, Vec3 emitter);
};

/// Hides its object from radars, except for a while after it has been painted.
class RadarPickup final : public Component {
 public:
  Name pickupTag = "RadarPainted";
  int timer = 0;  ///< s left

  void RWR_Audible();
  void RWR_Audible_Loop() { RWR_Audible(); }

 private:
  void onCreate() override;
  void SlowUpdate();

  int layer_ = 0;
};

}  // namespace skyrend
