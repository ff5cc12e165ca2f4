/*
 * Runs short driver scripts against an empty scene and checks through the engine's own objects and
 * stores that each command did what it says, or that it throws `DriveError`. Each test makes its
 * own `Driver` first, since the scene, the clock and the scripts all go through it. What a script
 * cannot tell is read by helpers put into the scene: one keeps the messages it hears, one the
 * lengths of key presses, and one takes a control away in the middle of a tap.
 */
#include "drive/driver.h"
#include "engine/device/preferences.h"
#include "engine/ui/widgets.h"
#include "game/core/store/corva_cloud.h"
#include "services/realtime/realtime.h"
#include "support/eavesdropper.h"
#include "support/key_watch.h"
#include "support/test.h"

namespace skyrend {

/// Switches its object off at a time.
class GoesAt final : public Component {
 public:
  // Until a test sets it, no frame reaches this time and the object stays on.
  double at = kInfinity;  ///< s of game time

 private:
  void onFrame() override {
    if (Clock::now() >= at) object().setActive(false);
  }
};

COMPONENT(GoesAt);

namespace {

// Turned by 90 degrees, the box faces along x. Put on the shelf at x = 10 it keeps its place in
// the world, x = 1, so its local x is 1 - 10 = -9. Switched off, the crate must still be found by
// name, or the last two lines would fail.
TEST(Drive, MovesAndRearrangesObjectsAndReadsWhatNoFieldHolds) {
  Driver driver({.firstScene = "empty"});
  driver.run(R"(
    spawn empty Box 0 0 0
    spawn empty Shelf 10 0 0
    move Box 1 2 3 0 90 0
    expect Box:Object.position.y == 2
    expect Box:Object.forward.x > 0.99
    parent Box Shelf
    expect Box:Object.parent == Shelf
    expect Shelf:Object.children == 1
    expect Box:Object.localPosition.x == -9
    rename Box Crate
    switch Crate off
    expect Crate:Object.active == false
    parent Crate none
    expect Crate:Object.parent == "")");
  EXPECT_THROW(driver.run("expect Crate:Object.position.q == 1"), DriveError);
  EXPECT_THROW(driver.run("switch Crate maybe"), DriveError);
}

TEST(Drive, ExpectsAbsenceAndFailsOnWhatIsThere) {
  Driver driver({.firstScene = "empty"});
  driver.run(R"(
    spawn empty Crate 0 0 0
    expect-none object Box
    expect-none component Crate Eavesdropper
    expect-none text "nothing like this")");
  driver.run("add Crate Eavesdropper");
  // The same line passed before the component was added, so it is the component alone that makes
  // it throw.
  EXPECT_THROW(driver.run("expect-none component Crate Eavesdropper"), DriveError);
  EXPECT_THROW(driver.run("expect-none object Crate within 0.5"), DriveError);
  // It waits for one that goes.
  Scene::find("Crate")->destroy();
  driver.run("expect-none object Crate within 1");
}

TEST(Drive, SendsObjectsAndPlayersAndWritesTheStores) {
  Driver driver({.firstScene = "empty"});
  Eavesdropper& ear = Scene::create("Ear").add<Eavesdropper>();
  driver.run(R"(
    spawn empty Crate 0 0 0
    send Ear PilotRescued @Crate
    send Ear PilotRescued @player
    store cloud player_goldMedal_amount 70
    store preferences visibility_2 0.5
    store cloud callsign Ace)");
  // The ear keeps what it hears in the order sent: the crate first, then the player.
  ASSERT_EQ(ear.heard.size(), 2u);
  EXPECT_TRUE(contains(ear.heard[0], "Crate")) << ear.heard[0];
  EXPECT_EQ(ear.heard[1], "PilotRescued " + Value(Realtime::localPlayer()).describe());
  EXPECT_EQ(CorvaCloud::GetInt("player_goldMedal_amount"), 70);
  EXPECT_EQ(Preferences::getFloat("visibility_2"), 0.5f);
  EXPECT_EQ(CorvaCloud::GetString("callsign"), "Ace");
  EXPECT_THROW(driver.run("send Ear PilotRescued @player:99"), DriveError);
  EXPECT_THROW(driver.run("store attic key 1"), DriveError);
}

TEST(Drive, AKeyAloneIsPressedForAsLongAsAPersonTapsIt) {
  Driver driver({.firstScene = "empty"});
  const KeyWatch& watch = KeyWatch::on("G");
  // The wait outlasts the longest press allowed below, 0.4 s.
  driver.run("key G\nwait 0.5");
  ASSERT_EQ(watch.presses.size(), 1u);
  EXPECT_GE(watch.presses[0], 0.2f);
  EXPECT_LE(watch.presses[0], 0.4f);
}

/// As a person, it presses a control a reaction time after it could, and where it then is; one
/// that goes in the meantime it cannot press.
TEST(Drive, WithAReactionTimeAControlIsPressedThatMuchLater) {
  constexpr float kReaction = 0.3f;  // s
  Driver driver({.firstScene = "empty", .reaction = kReaction});
  spawnYaml(R"(
    Canvas:
    children: [{name: Go, Button: {text: Start, anchor: Center}}])");
  Button& button = *Scene::find("Go")->get<Button>();
  std::optional<double> pressed;
  button.onClick.add([&](const Value&) { pressed = Clock::now(); });
  const double shown = Clock::now();
  driver.tap("Start");
  ASSERT_TRUE(pressed);
  EXPECT_GE(*pressed - shown, kReaction);
  EXPECT_LT(*pressed - shown, kReaction + 0.2);

  // Without this the first tap's time would remain and the last check would fail.
  pressed.reset();
  // Half the reaction time, 0.15 s: the button is there when the tap begins and gone before the
  // press at 0.3 s.
  button.object().add<GoesAt>().at = Clock::now() + kReaction / 2;
  EXPECT_THROW(driver.tap("Start"), DriveError);
  EXPECT_FALSE(pressed);
}

}  // namespace
}  // namespace skyrend
