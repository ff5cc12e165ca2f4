#pragma once

#include "engine/core.h"

namespace skyrend {

class SimDamagablePart;

/// Makes the aircraft that are spawned below it fair game for a pupil.
class TrainingOpponents final : public Component {
 public:
  float skill = 0.4f;
  float scatter = 4;     ///< degrees, of their gunners
  Template rounds;       ///< what all their guns fire
  float sturdiness = 1;  ///< the share of their own type's health that they fly with

 private:
  void onStart() override { repeat("SlowUpdate", 1, 1); }
  void SlowUpdate();

  std::vector<Ref<SimDamagablePart>> lightened_;
};

}  // namespace skyrend
