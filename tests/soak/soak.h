#pragma once

// What the tests that try to break the game share. `make test` runs them briefly on one seed;
// `make soak` runs them at length on several, under the sanitizers.

#include "drive/driver.h"

namespace skyrend {

/// SKYREND_SOAK_SEED, or 1.
int soakSeed();
/// SKYREND_SOAK_MINUTES of game time, or a few.
int soakMinutes();

/// Throws DriveError if an error has been logged, or if a transform, a field, a static or a text on
/// the screen is not a number.
void requireSoundGame();

}  // namespace skyrend
