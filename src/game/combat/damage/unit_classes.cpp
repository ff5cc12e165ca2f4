/*
 * Maps a unit type to the fixed figures and message names that the damage model uses, through one
 * switch that keeps no state; an unlisted type falls past it to a default-built record.
 */
#include "game/combat/damage/unit_classes.h"

namespace skyrend {

UnitClass classOf(UnitType type) {
  // Ground targets differ only in armour: each earns 1 credit, shares the same messages and leaves
  // `flies` at false.
  const auto ground = [](float armour) {
    return UnitClass{armour, 1, "GND_kill_report", "GND_kill"};
  };
  const auto bomber = [](int credit) {
    return UnitClass{0, credit, "BOMBER_kill_report", "BOMBER_kill", true};
  };
  switch (type) {
    case UnitType::AIR: return {0, 4, "AIR_kill_report", "AIR_kill", true};
    case UnitType::BOMBER1: return bomber(4);
    case UnitType::BOMBER2: return bomber(5);
    case UnitType::BOMBER3: return bomber(6);
    case UnitType::BOMBER4: return bomber(8);
    case UnitType::GND: return ground(0);
    case UnitType::AMOR0: return ground(50);
    case UnitType::AMOR1: return ground(100);
    case UnitType::AMOR2: return ground(200);
    case UnitType::AMOR3: return ground(400);
    case UnitType::AMOR4: return ground(600);
    case UnitType::NAVAL: return {400, 5, "NAV_kill_report", "NAV_kill"};
    case UnitType::BUILDING: return {800, 3, "BUILDING_kill_report", "BUILDING_kill"};
  }
  return {};
}

}  // namespace skyrend
