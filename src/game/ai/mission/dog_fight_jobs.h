#pragma once

// One of each in a battle. They work for all dogfight pilots at once, ahead of them in the frame.

#include "engine/core.h"
#include "game/ai/mission/neighbour_search.h"
#include "game/ai/piloting.h"
#include "game/flight/job_slots.h"

namespace skyrend {

class DogFight_AI;

/// Works out where each pilot aims, how fast he flies, and whether he must break off.
class DogFight_AI_JobSystem final : public Component {
 public:
  struct Slot {
    Vec3 toTarget;                       ///< m
    Vec3 ownVelocity, targetVelocity;    ///< m/s
    float pitch = 0, bank = 0;           ///< degrees
    float height = 0;                    ///< m above the ground
    float airspeed = 0, stallSpeed = 0;  ///< m/s
    float topSpeedKmh = 0;
    float time = 0;  ///< s
    Vec3 position;   ///< m, his own
    /// Of the nearest other pilot of the system, from this one; none if it is far off.
    std::optional<Vec3> toNeighbour;
    Vec3 neighbourVelocity;  ///< m/s
    /// The target's body, kept while he keeps to the target and it keeps its parent, and its name
    /// says the same of whether it is an aim spot: finding it again searches components that
    /// nothing else of the frame reads.
    Ref<Object> target, targetParent;
    Ref<Body> targetBody;
    bool targetIsAimSpot = false;

    bool breakOff = false;
    bool swerving = false;
    Vec3 toAimPoint;        ///< m
    float setAirspeed = 0;  ///< m/s
  };

  void Add(DogFight_AI& pilot) { pilots_.add(pilot); }
  static void RunSim(const DogFight_AI& pilot, Slot& slot);
  /// The body whose velocity he leads by, from the slot while it still holds.
  static const Body* targetBodyOf(Object& target, Slot& slot);

 private:
  void onFrame() override;
  void findNeighbour(Vec3 position, Slot& slot) const;

  JobSlots<DogFight_AI, Slot> pilots_;
  NeighbourSearch traffic_;  ///< where this frame's pilots are
};

/// Works out each pilot's stick, trigger and torque.
class DogFight_AI_JobSystem2 final : public Component {
 public:
  struct Slot {
    float deltaTime = 0;  ///< s

    Stick stick;
    bool fire = false;
    Vec3 torque;  ///< N·m
  };

  void Add(DogFight_AI& pilot) { pilots_.add(pilot); }
  static void RunSim(const DogFight_AI& pilot, Slot& slot);

 private:
  void onFrame() override;

  JobSlots<DogFight_AI, Slot> pilots_;
};

}  // namespace skyrend
