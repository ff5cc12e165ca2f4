/*
 * Presses and drags touch widgets and compares the events they send with the expected text. The
 * first two tests call a receiver directly, without a screen. The last one feeds a finger through
 * the input system at the button's place on the screen, so the way from the finger to the receiver
 * is covered too.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/cockpit/controls/gui_buttons.h"
#include "game/cockpit/controls/touch_receiver.h"
#include "game/cockpit/controls/touch_widgets.h"
#include "support/cockpit.h"

namespace skyrend {
namespace {

void press(TouchReceiver& receiver, float seconds) {
  receiver.touchDown({});
  Scene::runFor(seconds);
  receiver.touchUp({});
}

TEST(TouchReceiver, TellsTapsFromHoldsByTheLengthOfThePress) {
  // The presses are lengths in seconds, made one after the other on the same receiver. A tap fails
  // when it is too short (0) or too long (0.5), and a hold needs more than 1.9.
  const struct {
    std::string fields;
    std::vector<float> presses;
    std::string heard;
  } cases[] = {
      {"allowTap: true", {0.1f}, "TouchTap tapFire"},
      {"allowTap: true", {0, 0.5f}, ""},
      {"allowTap: true, doubleTap: true", {0.05f}, ""},
      {"allowTap: true, doubleTap: true", {0.05f, 0.05f}, "TouchTap tapFire"},
      {"allowTapHold: true", {1.9f}, ""},
      {"allowTapHold: true", {5}, "TouchHold tapFire, TouchRelease tapFire"},
  };
  TouchLog& log = TouchLog::make();
  for (const auto& [fields, presses, heard] : cases) {
    auto& receiver =
        *spawnYaml("{name: tapFire, TouchReceiver: {" + fields + "}}").get<TouchReceiver>();
    receiver.touchEventTarget = log.object();
    Scene::runFor(0.1f);
    for (const float seconds : presses) press(receiver, seconds);
    EXPECT_EQ(log.take(), heard) << fields;
  }
}

TEST(TouchReceiver, AKnobStopsBeyondItsLimitAndComesBack) {
  Object& knob = spawnYaml("{TouchReceiver: , TouchSlideBar: {touchSlideBar: ., maxVal: 10}}");
  TouchReceiver& receiver = *knob.get<TouchReceiver>();
  Scene::runFrame();
  receiver.touchDown({});
  // The knob takes 0.2 and 0.3 and then stays: 0.4 and 0.9 no longer move it, along y either.
  for (const float x : {0.2f, 0.3f, 0.4f, 0.9f}) receiver.touchMove({x, x / 10, 0});
  EXPECT_TRUE(isNear(knob.localPosition(), {0.3f, 0.03f, 0}));

  for (const float x : {0.125f, 0.125f}) receiver.touchMove({x, 0, 0});
  Scene::runFrame();
  // At 0.125 the value is three quarters of maxVal.
  EXPECT_NEAR(knob.get<TouchSlideBar>()->val, 7.5f, 1e-3f);
}

TEST(TouchInput, AFingerWorksAClaimedButtonAndACancelledOneLetsGoWithoutATap) {
  openBattleView();
  TouchLog& log = TouchLog::make();
  const Ref<Object> button = Scene::findTagged("uiControlRadarLock");
  // The point is projected by the camera above the button, the one that shows it.
  const Vec2 point(button->getAbove<Camera>()->worldToScreen(button->position()));
  const auto touch = [&](TouchPhase end) {
    InputFeed::touch(7, TouchPhase::Began, point);
    Scene::runFor(0.3f);
    InputFeed::touch(7, end, point);
    Scene::runFor(0.1f);
    return log.take();
  };

  // The button is claimed for the log first, so that its events arrive there.
  Utils::AssignGUIbutton("uiControlRadarLock", log.object());
  Scene::runFrame();
  EXPECT_EQ(touch(TouchPhase::Ended), "TouchTap tapRadarLock");

  button->get<TouchReceiver>()->allowTapHold = true;
  button->get<TouchReceiver>()->tapHoldTime = 5;
  // The cancelled finger releases its hold, and the exact text leaves no room for a TouchTap.
  EXPECT_EQ(touch(TouchPhase::Cancelled), "TouchHold tapRadarLock, TouchRelease tapRadarLock");
}

}  // namespace
}  // namespace skyrend
