/*
 * Runs the finished programs as separate processes and judges them by exit status, printed text
 * and elapsed time. Bad input must fail with one line, a real-time session must keep to the wall
 * clock, a seeded run must repeat itself, and the windowed game must take a click and close when
 * asked. Scripts go in through standard input, either to the drive itself or to a bash that starts
 * the program and talks to it.
 */
#include "support/program.h"
#include "support/test.h"

namespace skyrend {
namespace {

TEST(Programs, BadInputGivesOneClearLineAndAFailure) {
  const TempFolder data;
  // Each case pairs a shell command with words that its output must hold. The last one ends in
  // "false" because a pipeline has the status of its last command, and a grep that finds its line
  // would give 0.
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
    // The count of line breaks rules out a usage text or a second message after the first.
    EXPECT_TRUE(contains(run.output, words) && std::ranges::count(run.output, '\n') == 1)
        << command << " gave: " << run.output;
  }
}

TEST(Programs, InRealTimeTheGameGoesOnBetweenCommandsAtTheWallClocksPace) {
  // Frames run while the next line is awaited, but never ahead of the wall clock. The pause begins
  // once the drive has answered, however long its own start took on a busy machine.
  const std::string script = R"(coproc drive { skyrend-drive --real-time; }
    echo 'scene empty' >&"${drive[1]}"
    echo 'get Scene.time' >&"${drive[1]}"
    read -r first <&"${drive[0]}"
    echo "$first"
    sleep 2
    echo 'wait 0.5' >&"${drive[1]}"
    echo 'get Scene.time' >&"${drive[1]}"
    exec {drive[1]}>&-
    cat <&"${drive[0]}"
    wait)";
  // Taken before the program starts, so the time measured also covers its start and is an upper
  // bound for what the game can have played.
  const auto start = std::chrono::steady_clock::now();
  const Outcome run = runProgram("bash -s", script);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  ASSERT_EQ(run.status, 0) << run.output;
  std::vector<float> times;
  for (const std::string& line : split(trimmed(run.output), '\n')) {
    if (contains(line, "Scene.time"))
      times.push_back(parseFloat(split(line, '=').back()).value_or(0));
  }
  // One time was echoed before the pause and the other comes from the closing cat.
  ASSERT_EQ(times.size(), 2u) << run.output;
  // The pause of 2 s and the wait of 0.5 s make about 2.5 s of play. A game that stood still
  // between commands would show only about 0.5 s, well below the limit of 1.3.
  const float played = times[1] - times[0];
  EXPECT_GT(played, 1.3f) << "the game waited for its commands";
  EXPECT_LT(times[1], took.count() + 0.05) << "the game ran ahead of the wall clock";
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
  // Another seed must change the output, or the equality above would hold even for a script that
  // the seed does not touch.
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
  // The log is printed only if the game ends with status 0 after the kill, so this also checks
  // that it closes in good order. If the menu does not come within the 100 tries, the loop just
  // ends and the missing "scene MainUI" fails the test below.
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(contains(run.output, "scene MainUI") && !contains(run.output, "\nerror:"))
      << run.output;
}

}  // namespace
}  // namespace skyrend
