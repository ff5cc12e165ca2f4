#pragma once

#include <deque>

#include "engine/core.h"

namespace skyrend {

/// When a person's finger goes down on the trigger and comes up again: on where he saw his sight
/// lie off the enemy a reaction time ago. Seeing it close on the enemy, he presses for where it
/// will be by the time his finger acts, as a person starts a burst before the enemy is quite in
/// the sight; he lets go once he has seen it drift off.
///
///     const bool down = finger.look(Clock::now(), {&enemy, pilot.aimOffset(), 3});
class TriggerFinger {
 public:
  /// What he takes in of the sight in one look.
  struct Look {
    const Object* enemy = nullptr;
    Vec2 off;        ///< degrees that where the guns should point lies right of and above them
    float cone = 0;  ///< degrees off within which he would fire at it; 0 where it is out of reach
  };

  /// Takes a look, at `now` s of game time, and says whether the finger should now be down.
  bool look(double now, const Look& look);
  /// Of what he saw, nothing counts any longer, as when he turns to something else.
  void forget() { looks_.clear(); }

 private:
  std::deque<std::pair<double, Look>> looks_;  ///< the recent looks, oldest first
};

}  // namespace skyrend
