/*
 * Scans a sphere at intervals, sorts what it finds by tag and field of view, and broadcasts the
 * outcome. SlowUpdate() gathers the colliders and sight() judges each one. Line of sight is not
 * part of the scan; callers ask CanSeeTarget() for it. The results stand until the next scan
 * replaces them.
 */
#include "game/cockpit/sensors/sim_radar.h"

#include "engine/physics/physics.h"
#include "game/core/global.h"
#include "game/core/surroundings.h"

namespace skyrend {
namespace {

constexpr float kLatestFirstScan = 30;  // s; spreads the radars of a battle over time

}  // namespace

COMPONENT(SimRadar,
          FIELDS(radarRange, targetLayer, radarBlockLayer, _scanFreq, minDistance, maxYawFOV,
                 maxPitchFOV, pitchOffset, targetTag, targetListCount, closestTarget),
          MESSAGES(SlowStart, SlowUpdate), UNSENT(SetRadarScanFrequency));

void SimRadar::onEnable() {
  if (!isPending("SlowUpdate")) repeat("SlowUpdate", 0.5f, 1 / _scanFreq);
}

void SimRadar::onDisable() { cancel("SlowUpdate"); }

void SimRadar::onStart() {
  callAfter("SlowStart", kLatestFirstScan);
  // Must come before the division below; the random rates mean 1.1 to 10 s between scans.
  if (_scanFreq == 0) _scanFreq = randomRange(0.1f, 0.9f);
  repeat("SlowUpdate", randomRange(0, kLatestFirstScan), 1 / _scanFreq);
}

void SimRadar::SlowStart() { broadcast("SetRadarRef", object()); }

void SimRadar::SlowUpdate() {
  targetList.clear();
  targetDist.clear();
  closestTarget = nullptr;
  // An object whose collider reaches into the sphere while its centre lies outside can be listed,
  // but is never the closest.
  float nearest = radarRange;
  const Vec3 here = object().position();
  for (const Ref<Collider> found : Physics::overlapSphere(here, radarRange, targetLayer)) {
    Object& target = found->object();
    const float range = distance(here, target.position());
    const Sighting sighting = range > minDistance ? sight(target) : Sighting::Unseen;
    if (sighting == Sighting::Unseen) continue;
    if (sighting == Sighting::Seen) {
      // Both lists grow together, so an index means the same contact in each.
      targetList.emplace_back(target);
      targetDist.push_back(range);
    }
    if (range < nearest) {
      nearest = range;
      closestTarget = target;
    }
  }
  targetListCount = static_cast<int>(targetList.size());
  // Sent last, because GNDRadarDisplay reads targetList on receiving it, and sent for empty scans
  // too, so that old blips leave its list.
  broadcast("RadarUpdate");
}

// The angles are taken in the radar's own frame, so the field turns with its object. A yaw width
// of 25 allows 12.5 degrees to each side; a pitch height of 25 with an offset of 5 allows -7.5 to
// 17.5.
SimRadar::Sighting SimRadar::sight(const Object& target) const {
  if ((targetTag != "Untagged" && target.tag() != targetTag) || isDowned(target)) {
    return Sighting::Unseen;
  }
  if (maxYawFOV >= 360 && maxPitchFOV >= 360) return Sighting::Seen;
  const Vec3 local = object().directionToLocal(target.position() - object().position());
  if (std::abs(atan2Deg(local.x, local.z)) > maxYawFOV / 2) return Sighting::Unseen;
  const float elevation = atan2Deg(local.y, length(horizontal(local)));
  return std::abs(elevation - pitchOffset) <= maxPitchFOV / 2 ? Sighting::Seen
                                                              : Sighting::OutOfElevation;
}

// The global distance lengthens or shortens the ray: with -50 and a range of 3000 it ends at 2950
// m, so an obstacle in the last 50 m doesn't count.
bool SimRadar::CanSeeTarget(Ref<Object> target, float range) const {
  const Vec3 here = object().position();
  return !Physics::raycast(here, target->position() - here,
                           Global::radarTerrainInterferenceDist + range, radarBlockLayer);
}

}  // namespace skyrend
