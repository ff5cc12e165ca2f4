#pragma once

#include "engine/core.h"

namespace skyrend {

class Driver;

/// How a person turns his view round by the view keys: he holds the look key until the view has
/// come round as far as he means to look, and if he let go short of it, having held it as long as
/// a person holds a key, presses it again a reaction time later; takes in what the view shows for
/// a moment; and taps the look-ahead key. Meanwhile he sees what the view shows, and not what lies
/// ahead.
///
///     looking.step(aircraft, looking.since() > 4, 140, 1.5);
class LookRound {
 public:
  explicit LookRound(Driver& driver) : driver_(&driver) {}

  /// Call each step. With his view ahead he begins to look round if `begin`; he looks as far as
  /// `round` degrees to the right of where the aircraft points, and takes in what he sees there
  /// for `takesIn` s.
  void step(const Object& aircraft, bool begin, float round, double takesIn);
  /// Turns his view ahead again, if he had it turned, and takes his finger off the look key.
  void lookAhead();
  /// A new aircraft, or a battle begun again, shows him the view ahead, with his finger off the
  /// keys.
  void restart();
  bool ahead() const { return view_ == View::Ahead; }
  /// s of game time since his view last began to change.
  double since() const;

 private:
  enum class View { Ahead, Turning, Pausing, Round };

  void turn(View view);

  Driver* driver_;
  View view_ = View::Ahead;
  double since_ = Clock::now();  ///< s of game time
};

}  // namespace skyrend
