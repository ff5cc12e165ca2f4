// What pictures cost, in time and in memory, and how long the first one takes.

#include <cstdlib>
#include <thread>

#include "air_battle.h"
#include "benches.h"
#include "budget.h"
#include "engine/render/render_settings.h"
#include "measuring.h"

namespace skyrend {
namespace {

constexpr Budget kSubmission{"drawing 24 aircraft, submission only", 3, "ms"};
constexpr Budget kSoftware{"  in software, at the lowest quality", 30, "/s",
                           Budget::Bound::AtLeast};
constexpr Budget kMenu{"building the menu scene", 1, "s"};
constexpr Budget kMap{"building a map with its mission", 2, "s"};
constexpr Budget kMemory{"memory in the battle of 24", 250, "MB"};
constexpr Budget kGrowth{"  its growth over ten battles", 5, "%"};

constexpr int kEachSide = 12;
constexpr int kFramesPerPicture = 2;
constexpr int kPicturesBetweenJoins = 30;  // left alone, the player would fly out of the fight

/// The graphics driver takes every call and draws nothing.
void drawNothing() { setenv("GALLIUM_NOOP", "1", 1); }
void drawInSoftware() { setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1); }

void showPicture(Driver& driver) {
  driver.display().draw();
  driver.display().present();
}

/// Returns the CPU time of the pictures alone.
double play(Driver& driver, int pictures) {
  double drawing = 0;
  for (int picture = 0; picture < pictures; ++picture) {
    if (picture % kPicturesBetweenJoins == 0) AirBattle::joinFight();
    for (int frame = 0; frame < kFramesPerPicture; ++frame) Scene::runFrame();
    const Stopwatch watch;
    showPicture(driver);
    drawing += watch.cpu();
  }
  return drawing;
}

/// The first pictures, which compile shaders and upload meshes, are behind it.
void enterFight(AirBattle& battle) {
  battle.launch(kEachSide, kEachSide);
  battle.awaitGunfire();
  AirBattle::joinFight();
  battle.wait(1);
  play(battle, 5);
}

void startAgainFromMenu(Battle& battle) {
  battle.run("send #FlightEnvironment GameStop\nexpect Scene.name == MainUI within 2\nwait 3");
  showPicture(battle);
  Battle::choose({});
  battle.run("scene MainGamePlay");
  battle.awaitControls();
}

struct Times {
  double wall = 0;  ///< s
  double cpu = 0;

  std::string remark() const { return fmt::format("{:.2f} s of CPU", cpu); }
};

/// From the program's start to the first picture, since much is built only when it is first seen.
template <class Game, class Setup>
Times timeLoading(const Setup& setup) {
  return apart([&] {
    drawNothing();
    const Stopwatch watch;
    Game game(setup);
    game.wait(2);
    showPicture(game);
    return Times{watch.wall(), watch.cpu()};
  });
}

/// The campaign, and a dogfight over each map.
std::vector<Battle::Setup> battles() {
  std::vector<Battle::Setup> setups{{.map = "Terrain_Hamburg", .mission = "Campaign_Hamburg"}};
  for (const std::string& sheet : ContentFiles::below("maps")) {
    setups.push_back({.map = ContentFiles::stem(sheet), .mission = "Instant_Dogfight"});
  }
  return setups;
}

}  // namespace

void benchSubmission() {
  constexpr int kPictures = 300;
  const double seconds = apart([] {
    drawNothing();
    AirBattle battle;
    enterFight(battle);
    return play(battle, kPictures) / kPictures;
  });
  kSubmission.report(seconds * 1e3);
}

void benchSoftwareDrawing() {
  constexpr int kPictures = 90;
  const Times picture = apart([] {
    drawInSoftware();
    AirBattle battle;
    RenderSettings::qualityLevel = 0;
    enterFight(battle);
    const Stopwatch watch;
    play(battle, kPictures);
    const Times times{watch.wall() / kPictures, watch.cpu() / kPictures};
    battle.picture("software");
    return times;
  });
  kSoftware.report(1 / picture.wall,
                   fmt::format("{:.0f} ms of CPU a picture, on {} cores", picture.cpu * 1e3,
                               std::thread::hardware_concurrency()));
}

void benchLoading() {
  const Times menu = timeLoading<Driver>(Driver::Options{.firstScene = "MainUI"});
  kMenu.report(menu.wall, menu.remark());

  Times slowest;
  std::string which;
  for (const Battle::Setup& setup : battles()) {
    const Times times = timeLoading<Battle>(setup);
    if (times.wall < slowest.wall) continue;
    slowest = times;
    which = setup.mission + " on " + setup.map;
  }
  kMap.report(slowest.wall, fmt::format("{}; the slowest, {}", slowest.remark(), which));
}

// In software, since the driver that draws nothing never frees a texture.
void benchMemory() {
  struct Megabytes {
    double peak;  ///< by the end of the first battle
    std::array<double, 10> inBattle;
  };
  const auto [peak, inBattle] = apart([] {
    drawInSoftware();
    Megabytes used{};
    AirBattle battle;
    for (double& figure : used.inBattle) {
      startAgainFromMenu(battle);
      enterFight(battle);
      figure = residentMegabytes();
      if (used.peak == 0) used.peak = peakResidentMegabytes();
    }
    return used;
  });
  kMemory.report(peak, "its peak at the default quality, the software rasteriser's included");
  kGrowth.report((inBattle.back() / inBattle.front() - 1) * 100,
                 fmt::format("from {:.0f} to {:.0f} MB", inBattle.front(), inBattle.back()));
}

}  // namespace skyrend
