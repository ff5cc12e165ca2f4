/*
 * Redraws a radar's contacts as fading blips after each scan and lets taps designate them one by
 * one. RadarUpdate() rebuilds blipList from the radar's targetList, and TouchTap() uses that list
 * until the next scan. The index j outlives the lists, so it may point past the end of a shorter
 * one.
 */
#include "game/cockpit/scopes/gnd_radar_display.h"

#include "game/cockpit/gauges/needle.h"
#include "game/cockpit/scopes/fire_radar_display.h"
#include "game/cockpit/sensors/sim_radar.h"

namespace skyrend {
namespace {

constexpr float kBlipLifetime = 2;  // s
constexpr float kBlipFading = 3;    // 1/s

}  // namespace

COMPONENT(GNDRadarDisplay,
          FIELDS(simRadar, aircraft, tMapMesh, blipTemplate, tDesignator, defaultDisplayRange,
                 currentDisplayRange, fixTarget, j),
          MESSAGES(RadarUpdate, TouchTap));

void GNDRadarDisplay::RadarUpdate() {
  currentDisplayRange = simRadar->radarRange;
  // A range of zero would divide by zero below; the map and the old blips stay as they are.
  if (currentDisplayRange <= 0) return;
  const float zoom = defaultDisplayRange / currentDisplayRange;
  tMapMesh->setLocalScale({zoom, zoom, 1});
  scrollMap(*tMapMesh, object(), *aircraft);

  blipList.clear();
  for (const Ref<Object> contact : simRadar->targetList) {
    if (!contact) continue;
    // Dividing by the default range, not the current one, is right because the map's scale adds
    // the zoom. At a range of 23150 m the zoom is 2, so a contact 11575 m away sits at 0.25 and
    // appears at 0.5.
    const Vec3 offset = (contact->position() - object().position()) / defaultDisplayRange;
    const Vec3 place{offset.x, offset.z, blipTemplate->localPosition().z};
    blipList.push_back({BlipFading::spawn(*blipTemplate, *blipTemplate->parent(), place,
                                          kBlipLifetime, kBlipFading),
                        contact});
  }
}

void GNDRadarDisplay::TouchTap(const std::string& source) {
  const bool forwards = source == "tapRadarSelect";
  if (!forwards && source != "tapRadarLock") return;
  const int count = static_cast<int>(blipList.size());
  // A stale j or a vanished mark designates nothing, but the tap still moves j.
  if (j < count && blipList[j].mark && blipList[j].contact) {
    tDesignator->setPosition(blipList[j].mark->position());
    fixTarget = blipList[j].contact;
  }
  j += forwards ? 1 : -1;
  // Stepping back from 0 goes to the last blip; with an empty list j stays 0.
  if (j < 0) j = std::max(count - 1, 0);
  if (j >= count) j = 0;
}

}  // namespace skyrend
