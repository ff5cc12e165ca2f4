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
  /// Puts the player close behind a fighter in the thick of it, so that the camera sees the fight.
  static void joinFight();

  static int fightersFlying();
  static int roundsFlying();
};

}  // namespace skyrend
