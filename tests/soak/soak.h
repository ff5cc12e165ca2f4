#pragma once

// What the tests that try to break the game share. `make test` runs them briefly on one seed;
// `make soak` runs them at length on several, under the sanitizers.

#include "drive/driver.h"

namespace skyrend {

/// SKYREND_SOAK_SEED, or 1.
int soakSeed();
/// How long a soak plays, in seconds of game time: SKYREND_SOAK_MINUTES, or without it `brief`,
/// as `make test` runs it.
float soakSeconds(float brief);

/// Counts the rounds of a soak that does not play on the game's clock: `least` of them, and with
/// SKYREND_SOAK_MINUTES more, until that many minutes have passed on the wall clock.
class SoakRounds {
 public:
  explicit SoakRounds(int least);
  /// Whether another round is due; the first call starts round 0.
  bool another();
  int round() const { return round_; }

 private:
  int least_;
  int round_ = -1;
  double seconds_;
  double start_;
};

/// Throws DriveError if an error has been logged since the test began, or if a transform, a field,
/// a static or a text on the screen is not a number.
void requireSoundGame();
/// Errors logged before now, as by an earlier test of the same run that asked for them, do not
/// count against `requireSoundGame`. Called as each test begins.
void countErrorsFromNow();

}  // namespace skyrend
