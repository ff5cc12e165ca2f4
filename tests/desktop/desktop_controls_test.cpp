/*
 * Feeds keys, mouse and gamepad into the input and checks what reaches the cockpit's controls.
 * Steering is read from the panel's static control values, while button presses are read as text
 * from a touch log. Most tests begin with takeControls, which opens the battle view, sets the mode
 * and puts the log in place of the vehicle's parts. The scene has to run after each input before
 * its effect can be read.
 */
#include "engine/input/input.h"
#include "game/cockpit/cameras/camera_manager.h"
#include "game/cockpit/controls/advanced_touch_control_controller.h"
#include "game/cockpit/controls/basic_touch_control_manager.h"
#include "support/cockpit.h"

namespace skyrend {
namespace {

using Panel = AdvancedTouchControlController;
using Mode = BasicTouchControlManager::ControlMode;

/// The log stands for every part of the vehicle.
TouchLog& takeControls(Mode mode = Mode::AIRCRAFT) {
  spawnYaml("tag: CamMount2");  // a camera without a vehicle would take the controls away
  openBattleView();
  BasicTouchControlManager::setSceneMode(mode);
  TouchLog& log = TouchLog::make();
  Panel& panel = *Panel::find();
  // One object receives the messages for weapons, gear and ejection, so the log keeps them in the
  // order they came.
  panel.goWeapon = panel.goLandingGear = panel.goEject = log.object();
  Scene::runFor(0.1f);
  return log;
}

// Leaves the key down, so that several can be held at once; the caller lets it go if the test
// needs that. With zero seconds it is only pressed.
void hold(Name key, float seconds) {
  InputFeed::key(key, true);
  Scene::runFor(seconds);
}

void strike(Name key, float seconds = 0.05f) {
  hold(key, seconds);
  InputFeed::key(key, false);
  // Time for the release to take effect, so the log is complete when the caller reads it.
  Scene::runFor(0.3f);
}

TEST(DesktopControls, AKeyNudgesTheStickLeadsItToTheStopAndLetsItCentre) {
  takeControls();
  hold("S", 0.08f);
  EXPECT_NEAR(Panel::elevatorControl, -0.2f, 0.1f);
  Scene::runFor(0.7f);
  EXPECT_NEAR(Panel::elevatorControl, -1, 1e-4f);

  // As at every spawn: the held key must not be taken for the way the device rests.
  Panel::_AccelerometerCalibrate();
  InputFeed::key("S", false);
  Scene::runFor(0.3f);
  EXPECT_EQ(Panel::elevatorControl, 0);
}

TEST(DesktopControls, TheThrottleStaysTheRudderReturnsAndBailingOutTakesALongPress) {
  TouchLog& log = takeControls();
  strike("Left Shift", 1);
  // Read 0.3 s after the key went up: the throttle has stayed where one second of pressing left
  // it.
  EXPECT_NEAR(Panel::throttleControl, 0.65f, 0.05f);
  hold("Q", 1);
  EXPECT_NEAR(Panel::rudderControl, -1, 0.01f);
  InputFeed::key("Q", false);
  Scene::runFor(0.8f);
  EXPECT_NEAR(Panel::rudderControl, 0, 0.01f);

  strike("Backspace", 0.5f);
  // Half a second is too short to bail out. Reading the log also empties it for the next check.
  EXPECT_EQ(log.take(), "");
  strike("Backspace", 1);
  EXPECT_TRUE(log.take().starts_with("EjectNow"));
}

TEST(DesktopControls, AKeyPressesOnlyWhatAFingerCouldAndAlwaysLetsGo) {
  TouchLog& log = takeControls();
  strike("G");
  EXPECT_EQ(log.take(), "");
  Panel::find()->EnableTapLandingGear(true);
  strike("G");
  EXPECT_EQ(log.take(), "TouchTap tapGear");

  // A canvas drawn over the button would stop a finger, so the key must not get through either.
  Object& cover = spawnYaml("Canvas: {order: 50, style: scrim}");
  strike("Space");
  EXPECT_EQ(log.take(), "");
  cover.setActive(false);

  hold("Space", 0.1f);
  // The controls vanish while the key is down. The release must still arrive, or the guns would go
  // on firing.
  BasicTouchControlManager::setSceneMode(Mode::NONE);
  InputFeed::key("Space", false);
  Scene::runFrame();
  EXPECT_EQ(log.take(), "TouchHold tapFire, TouchRelease tapFire");
}

TEST(DesktopControls, HoldingTheAirBrakeKeyBrakesAndDropsNoStores) {
  // X holds the air brake open as long as it is held; the stores go on a key of their own, or a
  // pilot who slows for a dive would let his bombs go as he lets the brake in.
  TouchLog& log = takeControls();
  // With the button enabled, an empty log after X shows that the key itself leaves the stores
  // alone.
  Panel::find()->EnableTapJettison(true);
  hold("X", 0.5f);
  EXPECT_EQ(Input::axis("Brake"), 1);
  InputFeed::key("X", false);
  Scene::runFor(0.3f);
  EXPECT_EQ(Input::axis("Brake"), 0);
  EXPECT_EQ(log.take(), "");
  strike("Delete");
  EXPECT_EQ(log.take(), "TouchTap tapJettison");
}

TEST(DesktopControls, InAVehicleTheLettersDriveAndTheArrowsAim) {
  takeControls(Mode::VEHICLE);
  hold("W", 0);
  hold("Left", 1);
  EXPECT_EQ(Panel::vehicle_joyStick, Vec2(0, 1));
  EXPECT_EQ(Panel::elevatorControl, 0);
  EXPECT_NEAR(Panel::aileronControl, -1, 1e-4f);
}

TEST(DesktopControls, TheMouseIsAStickWhileItsRightButtonIsHeld) {
  takeControls();
  InputFeed::mouseMove({600, 300});
  hold("Mouse Right", 0.1f);
  InputFeed::mouseMove({800, 480});
  Scene::runFrame();
  EXPECT_NEAR(Panel::aileronControl, 1, 1e-4f);
  EXPECT_NEAR(Panel::elevatorControl, -1, 1e-4f);
}

TEST(DesktopControls, AGamepadFliesAndFiresAndStopsFiringWhenUnplugged) {
  TouchLog& log = takeControls();
  InputFeed::padConnected(true);
  Scene::runFor(0.1f);
  InputFeed::padAxis(PadAxis::LeftX, 1);
  // So small a deflection counts as a stick at rest: the elevator must read exactly 0.
  InputFeed::padAxis(PadAxis::LeftY, 0.05f);
  InputFeed::padAxis(PadAxis::RightTrigger, 1);
  InputFeed::padButton(PadButton::B, true);
  InputFeed::padButton(PadButton::RightStick, true);
  Scene::runFor(0.5f);
  EXPECT_NEAR(Panel::aileronControl, 1, 1e-4f);
  EXPECT_EQ(Panel::elevatorControl, 0);
  EXPECT_EQ(Scene::first<CameraManager>()->index, CameraManager::kFlyBy);
  EXPECT_EQ(log.take(), "TouchHold tapFire, TouchTap tapGear");

  // The trigger is never let go in this test, so the release in the log can only come from the
  // unplugging.
  InputFeed::padConnected(false);
  Scene::runFor(0.1f);
  EXPECT_EQ(log.take(), "TouchRelease tapFire");
}

TEST(DesktopControls, WithNothingToFlyTheGamepadMovesACursorAndClicks) {
  Template::get("objects/Gamepad").instantiate();
  const Object& menu = spawnYaml(R"(
    Canvas:
    children: [{Button: {anchor: Right, width: 200, height: 200, onClick: {hide: ..}}}])");
  InputFeed::padConnected(true);
  InputFeed::padAxis(PadAxis::LeftX, 1);
  Scene::runFor(0.6f);
  // The stick is centred before the click, so that the cursor stays on the button.
  InputFeed::padAxis(PadAxis::LeftX, 0);
  InputFeed::padButton(PadButton::A, true);
  Scene::runFor(0.1f);
  EXPECT_FALSE(menu.active());
}

}  // namespace
}  // namespace skyrend
