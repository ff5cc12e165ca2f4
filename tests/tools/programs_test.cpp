#include "support/program.h"
#include "support/test.h"

namespace skyrend {
namespace {

TEST(Programs, BadInputGivesOneClearLineAndAFailure) {
  const TempFolder data;
  const std::pair<std::string, std::string> cases[] = {
      {"skyrend --frobnicate", "--frobnicate"},
      {"skyrend --content /no/such", "no content folder /no/such"},
      {"skyrend --data /proc/nowhere", "cannot write to the data folder"},
      {"SDL_VIDEODRIVER=dummy skyrend --data " + data.path(), "no OpenGL ES 3.0 context"},
      {"skyrend-drive --size wide", "--size"},
      {"skyrend --server 'my host'", "--server wants HOST or HOST:PORT, not \"my host\""},
      {"skyrend --server example.org:0", "not \"example.org:0\""},
      {"skyrend-drive --server rooms:http", "not \"rooms:http\""},
      {"echo 'expect Global.playerSide == 9' | skyrend-drive",
       "line 1: expect Global.playerSide == 9: found 0"},
      {"echo 'scene Nowhere' | skyrend-drive 2>&1 | grep drive:; false", "an error was logged"},
  };
  for (const auto& [command, words] : cases) {
    const Outcome run = runProgram(command);
    EXPECT_GT(run.status, 0) << command;
    EXPECT_TRUE(contains(run.output, words) && std::ranges::count(run.output, '\n') == 1)
        << command << " gave: " << run.output;
  }
}

TEST(Programs, InRealTimeTheGameGoesOnBetweenCommandsAtTheWallClocksPace) {
  // Frames run while the next line is awaited: most of the 2 s pass in the game before "expect",
  // whatever the drive's own start took (a second, under the sanitizers).
  const auto start = std::chrono::steady_clock::now();
  const Outcome run = runProgram(
      "(echo 'scene empty'; sleep 2; echo 'expect Scene.time > 0.9'; echo 'wait 0.5') | "
      "skyrend-drive --real-time");
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_GT(took.count(), 2.5);
}

TEST(Journey, OneSeedAndOneScriptGiveOneState) {
  const std::string script = R"(
    set Global.PlayerAircraftName prop_US_P51D_player
    set Global.PlayerAircraftType land_fighter
    set Global.TerrainPrefabName Terrain_Oahu2
    set Global.SelectedMissionPrefabName default
    scene MainGamePlay
    add #FlightEnvironment SimWind
    wait 16
    tilt 0.3 0.1
    key Space down
    wait 15
    get #Player:Body.velocity
    get #Player:Object.position
    tree)";
  const Outcome first = runProgram("skyrend-drive --seed 5", script);
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_EQ(runProgram("skyrend-drive --seed 5", script).output, first.output);
  EXPECT_NE(runProgram("skyrend-drive --seed 6", script).output, first.output);
}

TEST(Journey, TheRealWindowTakesAClick) {
  const TempFolder data;
  // Clicks where "Continue" is until the menu has come, and then asks the game to close.
  const Outcome run =
      runProgram("xvfb-run -a -s '-screen 0 1280x720x24' bash -s " + data.path(), R"(
    skyrend --verbose --data "$1" 2>"$1/log" &
    for try in $(seq 100); do
      sleep 0.5
      grep -q 'scene MainUI' "$1/log" && break
      xdotool mousemove 640 562 click 1
    done
    kill $!
    wait $! && cat "$1/log")");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(contains(run.output, "scene MainUI") && !contains(run.output, "\nerror:"))
      << run.output;
}

}  // namespace
}  // namespace skyrend
