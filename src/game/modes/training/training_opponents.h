#pragma once

#include "engine/core.h"

namespace skyrend {

class DogFight_AI;
class SimDamagablePart;

/// Makes the aircraft that are spawned below it fair game for a pupil.
class TrainingOpponents final : public Component {
 public:
  float skill = 0.4f;
  float scatter = 4;     ///< degrees, of their gunners
  Template rounds;       ///< what all their guns fire
  float sturdiness = 1;  ///< the share of their own type's health that they fly with
  /// m above ground: no lower do they give up an attack for finding themselves banked past the
  /// vertical, where their skill alone would have them give up kilometres higher; 0 leaves that
  /// to their skill.
  float leastHeight = 0;
  /// degrees of aiming error within which their pilots fire; 0 leaves them theirs
  float firesWithin = 0;

 private:
  void onStart() override { repeat("SlowUpdate", 1, 1); }
  void SlowUpdate();
  /// From a proxy below, as soon as its aircraft is there.
  void ActorBuiltBelow(Ref<Object> actor);
  void instruct(DogFight_AI& pilot) const;

  std::vector<Ref<SimDamagablePart>> lightened_;
};

}  // namespace skyrend
