/*
 * Feeds raw mouse, touch and key events, runs a frame and checks what the game then sees.
 */
#include "engine/input/input.h"

#include "support/test.h"

namespace skyrend {
namespace {

std::string nextFrameTouches() {
  Scene::runFrame();
  std::string text;
  for (const Touch& touch : Input::touches())
    text += fmt::format("{}{} ", touch.id, enumName(touch.phase));
  return text;
}

TEST(Input, AClickQuickerThanAFrameIsStillAPressAndARelease) {
  InputFeed::mouseMove({10, 20});
  InputFeed::mouseButton(true);
  InputFeed::mouseButton(false);
  // Both events came before this frame, yet the release waits for the next one, so the game sees
  // the press first.
  EXPECT_EQ(nextFrameTouches(), "0Began ");
  EXPECT_EQ(Input::touches()[0].position, Vec2(10, 20));
  EXPECT_EQ(nextFrameTouches(), "0Ended ");
  EXPECT_EQ(nextFrameTouches(), "");
}

TEST(Input, FingersKeepTheirIdsAndALostFocusCancelsThem) {
  InputFeed::touch(50, TouchPhase::Began, {});
  InputFeed::touch(60, TouchPhase::Began, {});
  InputFeed::key("W", true);
  // Ids count up from 0 rather than repeat the fed 50 and 60, and the second finger stays 1 when
  // the first lifts.
  EXPECT_EQ(nextFrameTouches(), "0Began 1Began ");
  InputFeed::touch(50, TouchPhase::Ended, {});
  InputFeed::touch(60, TouchPhase::Moved, {3, 0});
  EXPECT_EQ(nextFrameTouches(), "0Ended 1Moved ");
  EXPECT_TRUE(Input::held("W") && !Input::pressed("W"));
  InputFeed::releaseAll();
  EXPECT_EQ(nextFrameTouches(), "1Cancelled ");
  EXPECT_TRUE(!Input::held("W") && Input::released("W"));
}

}  // namespace
}  // namespace skyrend
