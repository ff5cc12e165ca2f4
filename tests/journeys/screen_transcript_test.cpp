// What the game writes of its screen for a pilot that flies by the screen alone: the places must
// be the ones a player sees, counted from the top left.

#include "engine/loop/screen_transcript.h"

#include <fstream>
#include <sstream>

#include "engine/device/screen.h"
#include "support/battle.h"
#include "support/temp_folder.h"

namespace skyrend {
namespace {

TEST(Journey, TheScreenFileShowsTheHudAtTheTopAndTheHorizonBelowARaisedNose) {
  const TempFolder folder;
  const std::string path = folder.path() + "/screen.txt";
  ::setenv("SKYREND_SCREEN_FILE", path.c_str(), 1);
  // On the ground, where the tail wheel holds the nose up.
  Battle battle({.vehicle = "US_P35", .difficulty = GameDiffMode::Hard});
  battle.wait(2);
  ScreenTranscript::afterPicture();
  ::unsetenv("SKYREND_SCREEN_FILE");

  std::ifstream file(path);
  std::optional<Vec2> speedCaption;
  std::optional<Vec2> horizon;
  bool timed = false;
  for (std::string line; std::getline(file, line);) {
    std::istringstream words(line);
    std::string kind;
    float a = 0;
    float b = 0;
    words >> kind >> a >> b;
    timed |= kind == "time";
    if (kind == "horizon") horizon = Vec2(a, b);
    if (kind == "text" && line.ends_with("\"Speed\"")) speedCaption = Vec2(a, b);
  }
  const Vec2 screen = Screen::size();
  EXPECT_TRUE(timed);
  ASSERT_TRUE(speedCaption) << "the HUD's speed is not in the file";
  EXPECT_LT(speedCaption->x, screen.x / 4) << "the speed is shown at the left";
  EXPECT_LT(speedCaption->y, screen.y / 4) << "the speed is shown at the top";
  ASSERT_TRUE(horizon) << "the horizon is not in the file";
  EXPECT_NEAR(horizon->x, 0, 2) << "the wings are level on the runway";
  EXPECT_GT(horizon->y, screen.y / 2) << "with the nose up the horizon lies below the middle";
}

}  // namespace
}  // namespace skyrend
