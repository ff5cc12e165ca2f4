#pragma once

// Components that spare a mission's file the listing of many like objects.

#include "engine/core.h"
#include "game/ai/mission/way_point_ai.h"

namespace skyrend {

/// Where a side's players start in an aircraft, in place of the map's first runway. The places that
/// the spawn panel offers stay as they are.
class PlayerStart final : public Component {
 public:
  int side = 1;
  std::optional<int> loadout;  ///< in place of the one chosen in the hangar

 private:
  void onCreate() override;
};

/// Gives the AIGroupSpawnNET beside it a spawn spot, at its own object, and a route from there.
class FlightPlan final : public Component {
 public:
  struct Leg {
    Vec3 to;  ///< m from the object, along the map's axes
    WP_ACTION action = WP_ACTION::NONE;

    RECORD(to, action);
  };

  std::vector<Leg> legs;  ///< after the last comes the first again, unless it is an END
  float speed = 100;      ///< m/s

 private:
  void onCreate() override;
};

}  // namespace skyrend
