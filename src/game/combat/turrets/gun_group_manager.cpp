/*
 * Sorts the radar's targets by their yaw from this object and broadcasts them to the turret
 * groups. A RadarUpdate goes through five sectors, one all round and four half circles, and sends
 * each either the order to clear or a list of targets followed by their distances.
 */
#include "game/combat/turrets/gun_group_manager.h"

#include "game/cockpit/sensors/sim_radar.h"
#include "game/combat/aiming.h"

namespace skyrend {

namespace {

struct Sector {
  Ref<Object> group;
  const std::vector<Ref<Object>>& furtherGroups;
  float middle, halfWidth;  // degrees of yaw

  template <class... Args>
  void tell(Name message, const Args&... args) const {
    if (group) group->broadcast(message, args...);
    for (const Ref<Object> further : furtherGroups) {
      if (further) further->broadcast(message, args...);
    }
  }

  void handOut(const SimRadar& radar, const Object& eye) const {
    std::vector<Ref<Object>> targets;
    std::vector<float> distances;
    for (std::size_t i = 0; group && i < radar.targetList.size(); ++i) {
      const Ref<Object> target = radar.targetList[i];
      // A target that is skipped here, or for its bearing below, loses its distance as well, so
      // both lists keep matching indices.
      if (!target) continue;
      if (std::abs(deltaAngle(middle, bearingOf(eye, target->position()).yaw)) > halfWidth)
        continue;
      targets.push_back(target);
      distances.push_back(radar.targetDist[i]);
    }
    // The list must go first: GunTurretAIController::SetTargetDist picks from the targets it
    // already holds.
    tell("SetTargetList", targets);
    tell("SetTargetDist", distances);
  }
};

}  // namespace

COMPONENT(GunGroupManager,
          FIELDS(simRadar, gunGroup360, gunGroup_Front, gunGroup_Right, gunGroup_Left,
                 gunGroup_Rear, gunGroups360, gunGroups_Front, gunGroups_Right, gunGroups_Left,
                 gunGroups_Rear),
          MESSAGES(RadarUpdate));

void GunGroupManager::RadarUpdate() {
  // The half circles overlap, so a target at yaw 60 goes to the front and the right groups,
  // besides the all-round one.
  for (const Sector& sector :
       {Sector{gunGroup360, gunGroups360, 0, 180}, Sector{gunGroup_Front, gunGroups_Front, 0, 90},
        Sector{gunGroup_Right, gunGroups_Right, 90, 90},
        Sector{gunGroup_Left, gunGroups_Left, -90, 90},
        Sector{gunGroup_Rear, gunGroups_Rear, 180, 90}}) {
    if (simRadar->targetList.empty()) {
      sector.tell("ClearAllTargets");
    } else {
      sector.handOut(*simRadar, object());
    }
  }
}

}  // namespace skyrend
