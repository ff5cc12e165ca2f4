#pragma once

#include "builders/metalwork/workpiece.h"

namespace skyrend {

/// A piece of equipment. It stands on `at` and faces along z, and fills about `size`.
struct FittingSheet {
  enum class Kind {
    Plate,    ///< a painted box: a bin, a mudguard, a shield, a hatch cover
    Hatch,    ///< round
    Grille,   ///< lies flat
    Windows,  ///< a row of `count` panes or vision slits
    Lamp,
    Aerial,
    Muffler,  ///< along z, as are the next four
    Roll,     ///< of canvas
    Drum,
    Shovel,
    MachineGun,
    Tyre,  ///< a spare one, its axle along x
    Pedestal,
    Seat,
    Sandbags,  ///< a ring of them
    Mast,      ///< with a yard as wide as its size
    Derrick,   ///< a post with a boom fore and aft
    Boat,
    Radar,
    Torpedoes,  ///< a bank of `count` tubes
    Ventilator,
  };

  Kind kind = Kind::Plate;
  Vec3 at;
  Vec3 size{0.2f};
  Quat turn;
  int count = 1;
  bool pair = false;  ///< on both sides
  RECORD(kind, at, size, turn, count, pair);

  /// About its own foot.
  Workpiece draw() const;
};

/// A rubber tyre on a painted hub, about the x axis.
Workpiece drawTyre(float radius, float width);

}  // namespace skyrend
