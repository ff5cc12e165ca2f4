/*
 * Plays the game through scripts fed to a separate process, which passes by exiting with status 0
 * and otherwise shows its output as the failure message. The two runs of the first test share one
 * data folder, so settings saved by the first must come back from disk in the second.
 */
#include "support/program.h"
#include "support/test.h"

namespace skyrend {
namespace {

/// One run of the game, from boot to exit, in a process of its own.
testing::AssertionResult play(const TempFolder& data, const std::string& script) {
  const Outcome run = runProgram("skyrend-drive --data " + data.path(), script);
  return testing::AssertionResult(run.status == 0) << run.output;
}

TEST(Journey, FirstRun) {
  const TempFolder data;
  const std::string toTheMenu = R"drive(
    wait 2.8
    expect Boot:LoadIntroScene.enabled == true
    tap "Continue" within 0.5
    expect-text "Version 3.3.0 (25)" within 1
  )drive";

  // The far distance follows the slider: 5625 at 75% and 11250 at 150%, which is 7500 times the
  // setting.
  EXPECT_TRUE(play(data, toTheMenu + R"(
    expect GlobalGraphics.FarMaxDistance == 5625
    expect GlobalInput.inputEleSense == 1
    tap "Settings"
    expect-text "75%"
    tap "Visibility/Line/Slider" at 1
    tap "Pitch/Line/Invert"
    tap "Save"
    expect GlobalGraphics.FarMaxDistance == 11250
    tap "Quit"
    tap "Yes"
    expect-text "The game should have ended"
  )"));

  EXPECT_TRUE(play(data, toTheMenu + R"(
    expect GlobalGraphics.visibility == 1.5
    expect GlobalInput.inputEleSense == -1
    expect GlobalInput.inputAilSense == 1
    tap "Settings"
    expect-text "150%"
    expect Pitch/Line/Invert:Toggle.on == true
  )"));
}

TEST(Journey, EscapeAndReturnWorkTheTopmostPanel) {
  // The temporary folder lives until the whole expression ends, so it outlasts the run.
  EXPECT_TRUE(play(TempFolder(), R"(
    wait 4
    key Return
    expect-text "Welcome to Skyrend" within 5
    key Escape
    expect-text "Alright!" within 1
    key Return
    tap "To battle" within 1
    tap "Open Dogfight"
    tap "Add Axis"
    key Escape
    tap Fly within 1
    key Escape
    wait 0.1
    key Escape
    tap "Open Campaigns" within 1
  )"));
}

}  // namespace
}  // namespace skyrend
