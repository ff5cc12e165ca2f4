#pragma once

#include "engine/core.h"
#include "game/core/kinds.h"

namespace skyrend {

/// What the damage model makes of one kind of unit.
struct UnitClass {
  float armour = 0;    ///< the least hit that counts
  int credit = 0;      ///< for destroying one
  Name report, count;  ///< the kill messages to the flight environment; empty for none
  bool flies = false;  ///< zero health alone does not destroy it
};

/// A type outside the table gets no armour, no credit and no kill messages.
UnitClass classOf(UnitType type);

}  // namespace skyrend
