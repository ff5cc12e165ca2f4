/*
 * Runs the plainer control layout: throttle labels are rewritten from their sliders each frame,
 * and the reset methods put the rudder and eject sliders back at rest. GameControlHandler reaches
 * its widgets through a GameControlUI, while the single-control handlers hold their own
 * references.
 */
#include "game/cockpit/controls/game_control_handlers.h"

#include "engine/ui/slider.h"
#include "game/cockpit/controls/control_law.h"

namespace skyrend {

// The rudder rests halfway, so that it can move both ways; the eject sliders rest at 0.
constexpr float kRudderCentre = 0.5f;

COMPONENT(GameControlUI, FIELDS(viewButton, autoButton, leftFireButton, rightFireButton,
                                caliberateButton, weaponButton, throttleText, healthText, fuelText,
                                throttleSlider, ruddleSlider, leftEjectSlider, rightEjectSlider));
COMPONENT(GameControlHandler, FIELDS(controlUI),
          UNSENT(RuddleDefault, BeginSliderRuddle, EjectDefault, LeftFireClicked, RightFireClicked,
                 WeaponClicked, CaliberateClicked, ViewClicked, AutoClicked));
COMPONENT(ThrottleUI_Handler, FIELDS(throttleSlider, throttlePercentageText));
COMPONENT(RudderUI_Handler, FIELDS(ruddleSlider), UNSENT(RuddleDefault, RuddleSlideValue));
COMPONENT(EjectUI_Handler, FIELDS(leftEjectSlider, rightEjectSlider), UNSENT(EjectDefault));
COMPONENT(AutoUI_Handler, UNSENT(AutoClicked));
COMPONENT(CaliberateUI_Handler, UNSENT(CaliberateClicked));
COMPONENT(ViewUI_Handler, UNSENT(ViewClicked));
COMPONENT(WeaponFireUI_Handler, UNSENT(LeftFireButtonClicked, RightFireButtonClicked));
COMPONENT(WeaponUI_Handler, UNSENT(WeaponClicked));
COMPONENT(HealthUI_Handler, FIELDS(healthPercentageText));
COMPONENT(AccelerometerCal);

void GameControlHandler::onFrame() {
  // Polling makes a change event unnecessary: a slider at 0.756 reads "76%". The UI object, its
  // slider and its text must all be assigned, as none is checked.
  controlUI->throttleText->text = percentText(controlUI->throttleSlider->value);
}

void GameControlHandler::RuddleDefault() { controlUI->ruddleSlider->setValue(kRudderCentre); }
// Only lets the slider respond; its value stays where it was.
void GameControlHandler::BeginSliderRuddle() { controlUI->ruddleSlider->interactive = true; }

void GameControlHandler::EjectDefault() {
  controlUI->leftEjectSlider->setValue(0);
  controlUI->rightEjectSlider->setValue(0);
}

void ThrottleUI_Handler::onFrame() {
  throttlePercentageText->text = percentText(throttleSlider->value);
}

void RudderUI_Handler::RuddleDefault() { ruddleSlider->setValue(kRudderCentre); }
// Logs the raw slider value and changes nothing.
void RudderUI_Handler::RuddleSlideValue() { logInfo("{}", ruddleSlider->value); }

void EjectUI_Handler::EjectDefault() {
  leftEjectSlider->setValue(0);
  rightEjectSlider->setValue(0);
}

}  // namespace skyrend
