/*
 * Draws a radar's contacts as fading blips, lets one be locked and passes the lock on as messages.
 * RadarUpdate takes over the contact list and spawns the blips in its order, so that LockTarget
 * can go from a blip to its contact by index. The rest follows lockTarget: RadarUpdate tells the
 * missiles when it is set or cleared, onFrame chooses the search or the lock picture, and
 * SlowUpdate drops a target that the radar no longer sees.
 */
#include "game/cockpit/scopes/fire_radar_display.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/cockpit/scopes/radar_selectors.h"
#include "game/cockpit/sensors/sim_radar.h"
#include "game/core/show.h"
#include "game/core/surroundings.h"

namespace skyrend {
namespace {

constexpr float kSelectorRate = 5;  // 1/s
constexpr float kFreshTime = 1;     // s

void place(Ref<Object> element, float x, float y) {
  if (element) element->setLocalPosition({x, y, 0});
}

}  // namespace

COMPONENT(FireRadarDisplay,
          FIELDS(simRadar, camRadar, missilePods, missilePod_more, tDisplayHousing, tRadarCircle,
                 tSelector, tDot, tScanBar, tMinMissileRange, tMaxMissileRange, blipAbovePlayer,
                 blipBelowPlayer, displayRange, missileMinRange, missileMaxRange,
                 BoreSightRadar_YawFOV, selectorCollisionRadius, radarDisplayLimitX,
                 radarDisplayLimitY, blipAppearTime, isAllowToggleLock, displaySelectButton,
                 displayLockButton, isBoreSightMode, lockTarget, setTarget, blipIndex),
          MESSAGES(RadarUpdate, TouchTap, PilotEjected, SlowUpdate), UNSENT(LockTarget));

void FireRadarDisplay::onStart() {
  showSearch(true);
  RadarButtons::claim(object(), displaySelectButton, displayLockButton);
  // onFrame overwrites the radar's yaw field, so the full width is kept here to go back to.
  org_Radar_Yaw_FOV = simRadar->maxYawFOV;
  repeat("SlowUpdate", 1, 1);
}

void FireRadarDisplay::onDestroy() {
  RadarButtons::release(displaySelectButton, displayLockButton);
}

void FireRadarDisplay::PilotEjected() {
  object().destroy();
  if (camRadar) camRadar->setEnabled(false);
}

Vec2 FireRadarDisplay::directionOf(const Object& contact) const {
  const Vec3 local = object().directionToLocal(contact.position() - object().position());
  return {atan2Deg(local.x, local.z), -atan2Deg(local.y, length(horizontal(local)))};
}

float FireRadarDisplay::rangeOf(const Object& contact) const {
  return distance(contact.position(), object().position());
}

float FireRadarDisplay::rangeHeight(float range) const {
  // Maps zero range to the bottom edge and displayRange to the top: with 50000 m and a limit of
  // 0.3, 25000 m lies at 0 and 50000 m at 0.3. Callers must have ruled out a displayRange of 0.
  return (2 * range / displayRange - 1) * radarDisplayLimitY;
}

std::vector<Ref<Object>> FireRadarDisplay::missileCarriers() const {
  std::vector<Ref<Object>> carriers{missilePods};
  carriers.insert(carriers.end(), missilePod_more.begin(), missilePod_more.end());
  // Unset pods are dropped here, so that callers can broadcast to each without a test.
  std::erase(carriers, Ref<Object>());
  return carriers;
}

void FireRadarDisplay::RadarUpdate() {
  simRadar->radarRange = displayRange;
  if (displayRange == 0) {
    targetList.clear();
    lockTarget = nullptr;
    return;
  }
  if (lockTarget) {
    // Only the first update after a lock sends the messages. While the lock holds, the contact
    // list stays as it was and no new blips are drawn.
    if (std::exchange(setTarget, true)) return;
    sendUp("SetSemiActiveTarget", lockTarget);
    broadcast("SetSemiActiveTarget", lockTarget);
    for (const Ref<Object> pod : missileCarriers())
      pod->broadcast("SetSemiActiveTarget", lockTarget);
    return;
  }
  // The release is sent once, and before bore-sight mode can lock again below; the missiles hear
  // of that new lock at the next update.
  if (std::exchange(setTarget, false)) {
    for (const Ref<Object> pod : missileCarriers()) pod->broadcast("ClearSemiActiveTarget");
    sendUp("ClearSemiActiveTarget");
  }
  targetList = simRadar->targetList;
  if (isBoreSightMode && !targetList.empty()) {
    lockTarget = targetList.front();
    say("Radar Locked!");
  }
  drawBlips();
}

void FireRadarDisplay::drawBlips() {
  // Earlier blips are only forgotten, not destroyed: they stay on the scope until their lifetime
  // ends but can no longer be selected or locked.
  blipList.clear();
  for (const Ref<Object> contact : targetList) {
    const Vec2 direction = directionOf(*contact);
    // With a yaw field of 60 degrees and a limit of 0.3, a contact 15 degrees to the right gets x
    // = -0.15, halfway to the edge.
    const Vec3 spot{-radarDisplayLimitX * direction.x / (simRadar->maxYawFOV / 2),
                    rangeHeight(rangeOf(*contact)), 0};
    Object& blip = BlipFading::spawn(direction.y > 0 ? *blipAbovePlayer : *blipBelowPlayer,
                                     *tDisplayHousing, spot, blipAppearTime);
    blip.setName("blip_" + std::to_string(blipList.size()));
    blip.setTag("RadarElement");
    blipList.emplace_back(blip);
  }
}

void FireRadarDisplay::TouchTap(const std::string& source) {
  if (source == "tapRadarSelect") selectNext();
  if (source == "tapRadarLock") LockTarget();
}

void FireRadarDisplay::selectNext() {
  if (blipList.empty()) {
    selectorTargetPos = {};
    return;
  }
  // The list may have shrunk since the last tap, so any index past its end goes back to 0. If the
  // chosen blip is already gone, the selector keeps its goal.
  if (++blipIndex >= static_cast<int>(blipList.size())) blipIndex = 0;
  if (const Ref<Object> blip = blipList[blipIndex]) selectorTargetPos = blip->localPosition();
}

void FireRadarDisplay::LockTarget() {
  if (lockTarget) {
    if (isAllowToggleLock) lockTarget = nullptr;
    return;
  }
  // The first match in list order wins, not the nearest. The selector's present place counts, not
  // its goal, so a tap while it is still sliding may lock nothing.
  for (std::size_t i = 0; tSelector && i < std::min(blipList.size(), targetList.size()); ++i) {
    if (!blipList[i] || !blipList[i]->get<BlipFading>()->fresh) continue;
    // Measured in the housing, since far from the origin world positions are coarser than a blip.
    const Vec3 apart = blipList[i]->localPosition() - tSelector->localPosition();
    if (length(apart * tDisplayHousing->scale()) > selectorCollisionRadius) continue;
    lockTarget = targetList[i];
    return;
  }
}

void FireRadarDisplay::onFrame() {
  if (displayRange == 0) return showSearch(false);
  const bool boreSighting = isBoreSightMode && !lockTarget;
  if (boreSighting) place(tScanBar, 0, 0);
  // Once a target is locked the full width returns, so showLock measures its limits against the
  // whole field and not the narrow one.
  simRadar->maxYawFOV = boreSighting ? BoreSightRadar_YawFOV : org_Radar_Yaw_FOV;
  if (tSelector) {
    tSelector->setLocalPosition(
        blend(tSelector->localPosition(), selectorTargetPos, kSelectorRate * Clock::delta()));
  }
  if (lockTarget) {
    showLock();
  } else {
    showSearch(true);
  }
}

void FireRadarDisplay::showSearch(bool on) {
  // The two original blips are hidden while searching; spawn switches on each copy by itself.
  show(std::array{blipAbovePlayer, blipBelowPlayer, tDot, tRadarCircle, tMinMissileRange,
                  tMaxMissileRange},
       false);
  show(std::array{tSelector, tScanBar}, on);
}

void FireRadarDisplay::showLock() {
  show(std::array{tDot, tScanBar, tRadarCircle, tMinMissileRange}, true);
  show(tSelector, false);
  const Vec2 direction = directionOf(*lockTarget);
  const float x = -2 * radarDisplayLimitX * direction.x / (simRadar->maxYawFOV / 2);
  const float y = -radarDisplayLimitY * direction.y / (simRadar->maxPitchFOV / 2);
  // A target whose dot would leave the scope loses the lock at once, without waiting for the check
  // in SlowUpdate.
  if (std::abs(x) > std::abs(radarDisplayLimitX) || std::abs(y) > std::abs(radarDisplayLimitY))
    return breakLock();

  place(tDot, x, y);
  // The dot's x runs at twice the scale of the search blips, so the bar and the range markers take
  // half of it to stand at the same bearing.
  place(tScanBar, x / 2, 0);
  const float range = rangeHeight(rangeOf(*lockTarget));
  for (const Ref<Object> marker : {blipAbovePlayer, blipBelowPlayer}) {
    // A target beyond the displayed range would lie off the scope: at 60000 m of 50000 m its
    // height is 0.42 against a limit of 0.3, so its markers are hidden.
    show(marker, std::abs(range) < radarDisplayLimitY);
    place(marker, x / 2, range);
  }
  if (!tMinMissileRange || !tMaxMissileRange) return;
  show(tMaxMissileRange, missileMaxRange < displayRange);
  place(tMaxMissileRange, 0, rangeHeight(missileMaxRange));
  place(tMinMissileRange, 0, rangeHeight(missileMinRange));
}

void FireRadarDisplay::SlowUpdate() {
  // Runs once a second, so a target that the radar has lost may stay locked for about that long.
  if (lockTarget && !simRadar->CanSeeTarget(lockTarget, rangeOf(*lockTarget))) breakLock();
}

void FireRadarDisplay::breakLock() {
  // setTarget is left true on purpose of the next RadarUpdate, which finds it so and tells the
  // missiles.
  lockTarget = nullptr;
  say("Break Lock!");
}

void FireRadarDisplay::say(const std::string& text) const { tellEnvironment("showText", text); }

COMPONENT(BlipFading, FIELDS(fadeSpeed, fresh), MESSAGES(LateStart));

Object& BlipFading::spawn(const Object& original, Object& parent, Vec3 place, float lifetime,
                          float fadeSpeed) {
  Object& blip = original.clone(&parent);
  blip.setLocalPose(place, {});
  blip.add<BlipFading>().fadeSpeed = fadeSpeed;
  blip.setActive(true);
  blip.destroyAfter(lifetime);
  return blip;
}

// With the default lifetime of 3 s, a blip can be locked only during its first second.
void BlipFading::onStart() { callAfter("LateStart", kFreshTime); }

void BlipFading::onFrame() {
  // Each step takes a share of what opacity is left, so the fade slows down towards the end; it is
  // the lifetime set in spawn that removes the blip.
  opacity_ = blend(opacity_, 0.f, fadeSpeed * Clock::delta());
  Material& material = getBelow<Renderer>()->ownMaterial();
  material.setColor("_Color", material.color().withAlpha(opacity_));
}

}  // namespace skyrend
