/*
 * Runs two simple clips on a small tree of objects and reads the poses of its children. The drawer
 * moves one metre per second and the fan turns once per second, so each expected value follows
 * directly from the time that has run.
 */
#include "engine/animation/animation_player.h"
#include "support/test.h"

namespace skyrend {
namespace {

/// A drawer that slides 10 m in 10 s, and a fan that turns once a second.
class Animation : public testing::Test {
 protected:
  void build(ClipEnd drawerEnd) {
    auto slide = std::make_shared<AnimationClip>("slide", 10, drawerEnd);
    slide->track("Drawer").position.add(10, {10, 0, 0}).add(0, {});
    auto spin = std::make_shared<AnimationClip>("spin", 1, ClipEnd::Loop);
    spin->track("Fan").turn({}, kUp, 0, 360, 0, 1);
    player.clips = {slide, spin};
  }

  Object& root = Scene::create("Desk");
  Object& drawer = root.addChild("Drawer");
  Object& fan = root.addChild("Fan");
  AnimationPlayer& player = root.add<AnimationPlayer>();
};

TEST_F(Animation, ClipsAreScrubbedAndRunPastTheirEndsSideBySide) {
  build(ClipEnd::Hold);
  ClipState& slide = *player.state("slide");
  slide.blendIn();
  // At speed 0 the clip keeps its time, and the pose follows setTime alone.
  slide.setSpeed(0);
  Scene::runFor(1);
  slide.setTime(4);
  Scene::runFrame();
  EXPECT_NEAR(drawer.localPosition().x, 4, 1e-4);

  player.blendIn("spin");
  slide.setSpeed(-4);
  Scene::runFor(1.75f);
  // 4 - 4 * 1.75 = -3: the time runs on below zero while the drawer stays at its first key. The
  // fan has made 1.75 turns and so stands at 270 degrees.
  EXPECT_NEAR(slide.time(), -3, 1e-3);
  EXPECT_EQ(drawer.localPosition().x, 0);
  EXPECT_NEAR(fan.localEuler().y, 270, 0.1);
}

TEST_F(Animation, AClipPlayedOnceStopsTheOthersAndThenItself) {
  build(ClipEnd::Stop);
  player.play("spin");
  player.play("slide");
  Scene::runFor(11);
  EXPECT_EQ(drawer.localPosition().x, 10);
  EXPECT_EQ(fan.localEuler().y, 0);
  EXPECT_FALSE(player.isPlaying());
}

TEST_F(Animation, APartThatBreaksAwayIsLeftAlone) {
  build(ClipEnd::Hold);
  player.play("slide");
  Scene::runFor(1);
  // The clip is still running, but the drawer keeps the 1 m it had reached.
  drawer.setParent(nullptr);
  Scene::runFor(1);
  EXPECT_NEAR(drawer.position().x, 1, 1e-3);
}

TEST_F(Animation, AMissingClipOnlyLogs) {
  const LogCapture log;
  player.play("hatch");
  EXPECT_TRUE(log.has("Desk : hatch"));
}

}  // namespace
}  // namespace skyrend
