// Follows docs/content.md in a copy of the content, so that its examples stay true.

#include <sstream>

#include "support/program.h"
#include "support/test.h"

namespace skyrend {
namespace {

std::string textOf(const std::string& path) {
  return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
}

/// What lies between each `opening` and the next `closing`.
std::vector<std::string> excerpts(const std::string& text, const std::string& opening,
                                  const std::string& closing) {
  std::vector<std::string> found;
  for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
    at += opening.size();
    found.push_back(text.substr(at, text.find(closing, at) - at));
  }
  return found;
}

/// An example's first line names its file, and may say where in it the rest goes.
void addExample(const std::string& content, const std::string& example) {
  const std::string heading = example.substr(0, example.find('\n'));
  const std::string lines = example.substr(heading.size());
  const std::string path = content + "/" + split(heading, ',').front();
  std::string text = textOf(path);
  if (contains(heading, "under `lessons`")) {
    text = replaced(text, "lessons:", "lessons:" + replaced(lines, "\n", "\n    "));
  } else {
    text += contains(heading, "last button") ? replaced(lines, "\n", "\n      ") : lines;
  }
  std::ofstream(path) << text;
}

TEST(Journey, TheGuidesAircraftFliesItsMissionOverItsMap) {
  const std::string page = textOf(ContentFiles::defaultFolder() + "/../docs/content.md");
  const TempFolder copy;
  std::filesystem::copy(ContentFiles::defaultFolder(), copy.path(),
                        std::filesystem::copy_options::recursive);
  for (const std::string& example : excerpts(page, "```yaml\n# content/", "```")) {
    addExample(copy.path(), example);
  }

  // The patrol takes the new aircraft too, which the computer can fly only by its new row.
  const std::string mission = copy.path() + "/missions/Islet_Raid.yaml";
  const std::string mirrorMatch = replaced(textOf(mission), "JAPAN_A5M", "US_P40N");
  std::ofstream(mission) << mirrorMatch;

  const Outcome run = runProgram("skyrend-drive --content " + copy.path(),
                                 excerpts(page, "<<'END'\n", "shot").at(0) + R"(
    expect Global.TerrainPrefabName == Terrain_Islet
    expect Global.PlayerAircraftName == prop_US_P40N_player
    expect #Player:LoadoutManager.configID == 1
    expect Patrol:AIGroupSpawnNET.AI_unit_count == 2 within 60
    send Works_building Damage [100000,1]
    expect-text "The works are down" within 10
  )");
  EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
}  // namespace skyrend
