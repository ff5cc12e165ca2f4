#pragma once

#include "drive/battle.h"

namespace skyrend {

/// The real battle scene, with flights of four computer fighters that are spawned, led and set on
/// each other as those of a mission are.
class AirBattle : public Battle {
 public:
  /// Returns when all are in the air and under orders. The two sides meet head on.
  void launch(int allies, int axis);
  /// Returns when the fight is general: a quarter of them have fired.
  void awaitGunfire();
  /// Makes each template that the battle's objects name, and each that those name in turn, as a
  /// loading screen would. Left to the fight, the first rounds to strike something would read an
  /// effect's file and make its sounds in the frame in which they struck.
  static void loadWhatItNames();
  /// Puts the player close behind a fighter in the thick of it, so that the camera sees the fight.
  static void joinFight();

  static int fightersFlying();
  static int roundsFlying();
};

}  // namespace skyrend
