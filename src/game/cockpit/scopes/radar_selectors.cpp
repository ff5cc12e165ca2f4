/*
 * Turns taps on the cockpit's radar buttons into settings for the radar and its scope, and
 * animates the scope. DisplayRange and RadarModeController each answer only their own tap name,
 * step an index that wraps round, and then apply the whole state for it. ScanBarAnimator reads the
 * range, lock and bore-sight state that results. The mode controller also changes a global
 * distance that SimRadar uses for its line of sight, so it must put that back when destroyed.
 */
#include "game/cockpit/scopes/radar_selectors.h"

#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"
#include "game/cockpit/controls/gui_buttons.h"
#include "game/cockpit/scopes/fire_radar_display.h"
#include "game/cockpit/sensors/radar_gyros_stablizer.h"
#include "game/cockpit/sensors/sim_radar.h"
#include "game/core/global.h"
#include "game/core/show.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {
namespace {

/// The line of sight stops this short of a ground target, which would else hide behind its ground.
constexpr float kGroundModeInterference = -50;  // m
// Indexed by the mode, so the order must match kScan, kBoreSight and kGround.
constexpr std::array kModeNames{"SCAN", "BORE", "GND"};

// Null when there is no holder, so callers check the result before they write to it.
Ref<TextMesh> shownText(Ref<Object> holder) {
  show(holder, true);
  return holder ? holder->get<TextMesh>() : nullptr;
}

}  // namespace

void RadarButtons::claim(Object& receiver, bool select, bool lock) {
  if (select) Utils::AssignGUIbutton("uiControlRadarSelect", receiver);
  if (lock) Utils::AssignGUIbutton("uiControlRadarLock", receiver);
}

void RadarButtons::release(bool select, bool lock) {
  if (select) Utils::ReleaseGUIbutton("uiControlRadarSelect");
  if (lock) Utils::ReleaseGUIbutton("uiControlRadarLock");
}

COMPONENT(DisplayRange,
          FIELDS(simRadar, radarDisplay, Ranges, displayText, rangeIndex, radarOffIndex,
                 currentRange, camRadar, ren_radarScreen, mat_radarScreenOn, mat_radarScreenOff,
                 displaySelectButton, displayLockButton),
          MESSAGES(TouchTap));

void DisplayRange::onStart() {
  RadarButtons::claim(object(), displaySelectButton, displayLockButton);
  Utils::AssignGUIbutton("uiControlRadarRange", object());
  rangeDisplay = shownText(Scene::findTagged("uiDisplayRadarRange", Search::All));
  applyRange();
}

void DisplayRange::TouchTap(const std::string& source) {
  if (source != "tapRadarRange") return;
  // With four ranges, index 3 steps to 0.
  if (++rangeIndex >= static_cast<int>(Ranges.size())) rangeIndex = 0;
  applyRange();
  // Only a tap passes the range on to the radar; onStart() leaves the radar's own range alone.
  simRadar->radarRange = currentRange;
}

// Ranges and displayText run in parallel, and at() throws if either has no entry for rangeIndex.
void DisplayRange::applyRange() {
  currentRange = Ranges.at(rangeIndex);
  if (radarDisplay) radarDisplay->displayRange = currentRange;
  if (rangeDisplay) rangeDisplay->text = displayText.at(rangeIndex);
  // The camera and the screen material change together or not at all, so a scope that lacks either
  // one skips both.
  if (!camRadar || !ren_radarScreen) return;
  const bool on = rangeIndex != radarOffIndex;
  camRadar->setEnabled(on);
  ren_radarScreen->material = on ? mat_radarScreenOn : mat_radarScreenOff;
}

void DisplayRange::onDestroy() {
  RadarButtons::release(displaySelectButton, displayLockButton);
  Utils::ReleaseGUIbutton("uiControlRadarRange");
  show(rangeDisplay, false);
}

COMPONENT(RadarModeController,
          FIELDS(simRadar, fireRadar, radarGyro, fireRadarElement, groundRadarElement, mode,
                 modeLimit, layerAir, layerGround, airObjectTag, gndObjectTag, airPitchAngle,
                 gndPitchAngle),
          MESSAGES(TouchTap));

void RadarModeController::onStart() {
  if (!fireRadar) return;
  // Must come before applyMode(), which may overwrite the global. Having a value here also marks
  // that the start went through: without a fireRadar it stays empty, and TouchTap() and
  // onDestroy() then do nothing.
  save_Global_radarTerrainInterferenceDist = Global::radarTerrainInterferenceDist;
  Utils::AssignGUIbutton("uiControlRadarMode", object());
  txtRadarMode = shownText(Scene::find("txtRadarMode", Search::All));
  applyMode();
}

void RadarModeController::TouchTap(const std::string& source) {
  if (source != "tapRadarMode" || !fireRadar || !save_Global_radarTerrainInterferenceDist) return;
  // With the default limit of 2 the modes go 0, 1, 0, and the ground mode is never reached by
  // tapping. A limit of 3 includes it.
  if (static_cast<float>(++mode) >= modeLimit) mode = kScan;
  applyMode();
}

// Sets everything that depends on the mode, whatever the mode was before. Bore sight counts as an
// air mode here and differs from scan only in its name and the fireRadar flag.
void RadarModeController::applyMode() {
  const bool ground = mode == kGround;
  if (txtRadarMode) txtRadarMode->text = kModeNames.at(mode);
  if (simRadar) {
    simRadar->targetTag = ground ? gndObjectTag : airObjectTag;
    simRadar->targetLayer = ground ? layerGround : layerAir;
  }
  if (radarGyro) radarGyro->FixPitchAngle = ground ? gndPitchAngle : airPitchAngle;
  fireRadar->isBoreSightMode = mode == kBoreSight;
  show(fireRadarElement, !ground);
  show(groundRadarElement, ground);
  // The air modes put back the saved distance, not a constant, since the value found at the start
  // may differ from scene to scene.
  Global::radarTerrainInterferenceDist =
      ground ? kGroundModeInterference : *save_Global_radarTerrainInterferenceDist;
}

void RadarModeController::onDestroy() {
  if (!save_Global_radarTerrainInterferenceDist) return;
  // The global outlives this component, so a ground-mode value left in it would shorten the sight
  // lines of other radars.
  Global::radarTerrainInterferenceDist = *save_Global_radarTerrainInterferenceDist;
  Utils::ReleaseGUIbutton("uiControlRadarMode");
  show(txtRadarMode, false);
}

COMPONENT(AutoLock, FIELDS(fireRadar, time_period), MESSAGES(SlowUpdate));

void AutoLock::SlowUpdate() {
  if (fireRadar) fireRadar->LockTarget();
}

COMPONENT(ScanBarAnimator,
          FIELDS(displayRange, radarDisplay, aircraft, tScanBar, tHorizon, scanSpeed, scanLimit,
                 pitchSense, verticalOffset, isHorizonBankReverse, scanBarX, scanBarDir),
          MESSAGES(SlowUpdate));

void ScanBarAnimator::SlowUpdate() {
  if (!displayRange || !radarDisplay || !aircraft) return;
  tHorizon->setActive(displayRange->currentRange != 0);
  // At the default pitchSense a pitchAngle of 10 moves the horizon by -0.05 from verticalOffset.
  tHorizon->setLocalPose(
      {0, verticalOffset + pitchSense * aircraft->pitchAngle, 0},
      fromEuler(0, 0, isHorizonBankReverse ? -aircraft->bankAngle : aircraft->bankAngle));
  // The bar stands still during a lock or in bore sight, but the horizon above has already moved.
  if (radarDisplay->lockTarget || radarDisplay->isBoreSightMode) return;
  scanBarX += scanSpeed * static_cast<float>(scanBarDir);
  // The direction follows from the side the bar is on instead of being flipped, so a bar that is
  // several steps past the limit still heads back. At the defaults a crossing takes about 40
  // steps, or 0.8 s.
  if (std::abs(scanBarX) > scanLimit) scanBarDir = scanBarX > 0 ? -1 : 1;
  tScanBar->setLocalPosition({scanBarX, 0, 0});
}

COMPONENT(FuelUI_Handler, FIELDS(fuelPercentageText));

}  // namespace skyrend
