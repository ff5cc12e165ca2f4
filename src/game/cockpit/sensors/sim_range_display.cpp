/*
 * Picks the closest contact off the radar's list and turns its range into fuse times for flak guns
 * and into the angle of a dial. Both components measure on the RadarUpdate message; the dial also
 * eases its disc each frame towards the range last measured.
 */
#include "game/cockpit/sensors/sim_range_display.h"

#include "game/cockpit/sensors/sim_radar.h"
#include "game/core/global.h"

namespace skyrend {
namespace {

constexpr float kFuseScatter = 1;   // s either way
constexpr float kDialResponse = 5;  // 1/s

/// The radar's nearest contact that is closer than `limit`, and its range or else the limit.
std::pair<Ref<Object>, float> nearestContact(const SimRadar& radar, Vec3 from, float limit) {
  std::pair<Ref<Object>, float> nearest{nullptr, limit};
  for (const Ref<Object> contact : radar.targetList) {
    if (!contact) continue;
    const float range = distance(from, contact->position());
    if (range < nearest.second) nearest = {contact, range};
  }
  return nearest;
}

}  // namespace

COMPONENT(SimRangeDisplay, FIELDS(radar, flak_guns, radarRange, distance, tLockedTarget),
          MESSAGES(RadarUpdate));
COMPONENT(SimRangeDisplayRotate,
          FIELDS(radar, tRotateDisc, maxAngle, maxRange, isReverse, distance, angle),
          MESSAGES(RadarUpdate));

void SimRangeDisplay::RadarUpdate() {
  radarRange = radar->radarRange;
  std::tie(tLockedTarget, distance) = nearestContact(*radar, object().position(), radarRange);
  if (!flak_guns) return;
  // Without a contact the shells are timed for the edge of the radar's range.
  flak_guns->broadcast(
      "SetTimer", distance / Global::bulletVelocity + randomRange(-kFuseScatter, kFuseScatter));
}

void SimRangeDisplayRotate::RadarUpdate() {
  distance = nearestContact(*radar, object().position(), maxRange).second;
}

void SimRangeDisplayRotate::onFrame() {
  // With the default 90 degrees and 1000 m, a contact at 250 m draws the disc towards 22.5
  // degrees, and an empty list to the full 90.
  angle = blend(angle, distance / maxRange * maxAngle, kDialResponse * Clock::delta());
  tRotateDisc->setLocalEuler({Vec2(tRotateDisc->localEuler()), isReverse ? -angle : angle});
}

}  // namespace skyrend
