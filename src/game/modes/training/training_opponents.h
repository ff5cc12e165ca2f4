#pragma once

#include "engine/core.h"

namespace skyrend {

/// Makes the aircraft that are spawned below it fair game for a pupil.
class TrainingOpponents final : public Component {
 public:
  float skill = 0.4f;
  float scatter = 4;  ///< degrees, of their gunners
  Template rounds;    ///< what all their guns fire

 private:
  void onStart() override { repeat("SlowUpdate", 1, 1); }
  void SlowUpdate();
};

}  // namespace skyrend
