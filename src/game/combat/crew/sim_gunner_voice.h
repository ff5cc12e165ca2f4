#pragma once

#include "engine/core.h"

namespace skyrend {

class AIGunner;
class AudioClip;
class SimRadar;

/// The rear gunner calls out enemy aircraft by the clock, their end, and the order to jump.
class SimGunnerVoice final : public Component {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  Ref<AIGunner> aiGunner;
  Ref<SimRadar> simRadar;
  std::vector<Clip> o_clock, o_clock_high, o_clock_low;  ///< from one o'clock to twelve
  Clip in_coming_bandits;
  Clip eject_now;
  std::vector<Clip> bandit_destroyed;
  bool talking = false;
  int clock_ind = 12;  ///< the hour last called

  Routine CheckTarget();
  Routine AnnounceEject();

 private:
  void onStart() override;
  void SlowUpdate() { broadcast("CheckTarget"); }

  Ref<Object> watchedTarget() const;
  Routine say(Clip clip);
  Routine callOut(Vec3 position);

  Ref<Object> lastCalled_;
  std::vector<Ref<Object>> reportedDown_;
};

}  // namespace skyrend
