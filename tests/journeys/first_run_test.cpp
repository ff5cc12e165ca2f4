#include <cstdio>
#include <filesystem>

#include "engine/device/digest.h"
#include "support/test.h"

namespace skyrend {
namespace {

namespace fs = std::filesystem;

/// One run of the game, from boot to exit, in a process of its own.
bool play(const fs::path& data, const std::string& script) {
  const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "skyrend-drive";
  const std::string command = fmt::format("'{}' --data '{}'", program.string(), data.string());
  std::FILE* input = popen(command.c_str(), "w");
  if (!input) return false;
  std::fputs(script.c_str(), input);
  return pclose(input) == 0;
}

TEST(Journey, FirstRun) {
  const fs::path data = fs::temp_directory_path() / ("skyrend-" + randomHex(8));
  const std::string toTheMenu = R"drive(
    wait 2.8
    expect Boot:LoadIntroScene.enabled == true
    tap "Continue" within 0.5
    expect-text "Version 3.3.0 (25)" within 1
  )drive";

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
  fs::remove_all(data);
}

}  // namespace
}  // namespace skyrend
