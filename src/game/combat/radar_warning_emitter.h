#pragma once

// The emitter's side of the radar warning: "RWR_Vector_SEARCH", "RWR_Vector_LOCK" and
// "RWR_Vector_LAUNCH" carry its position from the "SeaLevel" object, which is the same on every
// peer, to the receivers in the cockpits that it looks at.

#include "engine/core.h"

namespace skyrend {

class SimHeatSeekMissile;
class SimRadar;

/// The emitter, on a radar or a guided missile.
class SimRWRTrans final : public Component {
 public:
  Ref<SimRadar> simRadar;
  Ref<SimHeatSeekMissile> simHeatSeek;
  bool forceLock = false;      ///< every notice is sent as a lock
  bool isPlayerRadar = false;  ///< it emits on this peer, master or not

  void RadarUpdate();
  void Fire();
  void FireWithTarget(Ref<Object> target) { notify(target, "RWR_Vector_LOCK"); }
  void SetSemiActiveTarget(Ref<Object> target) { FireWithTarget(target); }
  void SetObserverMode() { destroy(); }

 private:
  void notify(Ref<Object> target, Name notice) const;
};

}  // namespace skyrend
