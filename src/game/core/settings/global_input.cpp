/*
 * Keeps seven sensitivities in the preferences and lets the panel edit five of them, each as a
 * slider for the size and a toggle for the sign. kSensitivities ties keys, statics and standards
 * together for loading, saving and defaults, while axes() ties statics to controls for showing and
 * reading. The throttle and look zoom have no control here, so they are saved just as their
 * statics stand.
 */
#include "game/core/settings/global_input.h"

#include "engine/core.h"
#include "engine/device/preferences.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace skyrend {
namespace {

// Its presence says that the group is stored. A new suffix makes old values count as absent.
constexpr const char* kElevatorKey = "inputEleSense0";

constexpr float kMostSensitive = 10;  // negative when inverted

struct Sensitivity {
  const char* key;
  float* value;
  float standard;
};

constexpr Sensitivity kSensitivities[] = {
    {"inputAilSense", &GlobalInput::inputAilSense, 1},
    {kElevatorKey, &GlobalInput::inputEleSense, 1},
    {"inputRudSense", &GlobalInput::inputRudSense, 1},
    {"inputThrottleSense", &GlobalInput::inputThrottleSense, 1},
    {"inputHeadYawSense", &GlobalInput::inputHeadYawSense, 0.5f},
    {"inputHeadPitchSense", &GlobalInput::inputHeadPitchSense, 0.5f},
    {"inputLookZoomSense", &GlobalInput::inputLookZoomSense, 1},
};

}  // namespace

COMPONENT(GlobalInput,
          FIELDS(rollSlider, pitchSlider, yawSlider, lookYawSlider, lookPitchSlider, rollToggle,
                 pitchToggle, yawToggle, lookYawToggle, lookPicthToggle),
          MESSAGES(SaveSettings, LoadDefault), UNSENT(LoadSettings));
STATICS(GlobalInput, inputAilSense, inputEleSense, inputRudSense, inputThrottleSense,
        inputHeadYawSense, inputHeadPitchSense, inputLookZoomSense, accelInputSense,
        heliStabConstant, jetEngineStartTimeFactor, soundInsideDuct, isCanopyOpen, easyFlightModel);

void GlobalInput::_LoadSettings() {
  logInfo("Load Input Settings");
  // The elevator's key vouches for the group. Without it all seven take their standards, which for
  // the two head axes is 0.5 and not the 1 they are declared with.
  if (!Preferences::has(kElevatorKey)) return _LoadDefault();
  for (const Sensitivity& each : kSensitivities) {
    *each.value =
        Preferences::getFloatWithin(each.key, -kMostSensitive, kMostSensitive, each.standard);
  }
}

void GlobalInput::_LoadDefault() {
  for (const Sensitivity& each : kSensitivities) *each.value = each.standard;
}

void GlobalInput::LoadSettings() {
  _LoadSettings();
  SetSliderToggleValue();
}

void GlobalInput::SaveSettings() {
  logInfo("Save Input Settings");
  // Without this step the loop would store the values from before the player's edits.
  SetValue();
  for (const Sensitivity& each : kSensitivities) Preferences::setFloat(each.key, *each.value);
}

void GlobalInput::LoadDefault() {
  // Nothing is stored yet, but disabling the panel saves whatever it then shows, so the defaults
  // last unless they are edited first.
  _LoadDefault();
  SetSliderToggleValue();
}

// Pairs each editable static with its two controls by reference, so that a write to an Axis lands
// in the setting itself. All ten controls are dereferenced, so a panel must have every one of
// them.
std::array<GlobalInput::Axis, 5> GlobalInput::axes() const {
  return {{{inputAilSense, *rollSlider, *rollToggle},
           {inputEleSense, *pitchSlider, *pitchToggle},
           {inputRudSense, *yawSlider, *yawToggle},
           {inputHeadYawSense, *lookYawSlider, *lookYawToggle},
           {inputHeadPitchSense, *lookPitchSlider, *lookPicthToggle}}};
}

void GlobalInput::SetValue() {
  for (const Axis& axis : axes()) {
    // A slider at 2 with its toggle on gives -2, which SetSliderToggleValue splits into 2 and on
    // again. At 0 the sign does not survive, since -0 is not below 0 and the toggle comes back
    // off.
    axis.sensitivity = axis.invert.on ? -axis.slider.value : axis.slider.value;
  }
}

void GlobalInput::SetSliderToggleValue() {
  for (const Axis& axis : axes()) {
    axis.slider.setValue(std::abs(axis.sensitivity));
    axis.invert.on = axis.sensitivity < 0;
  }
}

}  // namespace skyrend
