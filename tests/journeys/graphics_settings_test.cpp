#include "engine/physics/body.h"
#include "engine/ui/canvas.h"
#include "game/core/global.h"
#include "game/core/sea_level.h"
#include "game/core/settings/global_graphics.h"
#include "support/battle.h"

namespace skyrend {
namespace {

/// The share of the pixels that a player would see change.
float changedShare(const Image& before, const Image& after) {
  int changed = 0;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      const Color a = before.at(x, y), b = after.at(x, y);
      changed += distance(Vec3(a.r, a.g, a.b), Vec3(b.r, b.g, b.b)) > 0.08f;
    }
  }
  return static_cast<float>(changed) / static_cast<float>(before.width() * before.height());
}

TEST(Journey, GraphicsSettingsChangeThePicture) {
  Battle battle({.difficulty = GameDiffMode::Hard,
                 .driver = {.dataFolder = "", .width = 640, .height = 360}});
  GlobalDifficulty::timeScale = 0;
  battle.wait(5);
  const Ref<Object> settings =
      Scene::first<GlobalGraphics>(Search::All)->getAbove<Canvas>()->object();
  const auto changeAfter = [&](const std::string& taps) {
    const Image before = battle.display().capture();
    settings->setActive(true);
    battle.run("wait 0.1\n" + taps + "\ntap Save\nwait 2.1");
    return changedShare(before, battle.display().capture());
  };

  // The propeller turns and the clouds drift, whatever the settings.
  const float byItself = changeAfter("");
  EXPECT_GT(changeAfter("tap Shadows\ntap OK"), 3 * byItself);
  EXPECT_GT(changeAfter("tap Clouds\ntap OK"), 3 * byItself);

  // Held at the edge of Honolulu, with its back to the waves and with the propeller stopped.
  Object& aircraft = Battle::player();
  aircraft.get<Body>()->frozen = freeze::kAll;
  aircraft.setPose(seaLevelOrigin() + Vec3(10600, 350, -12800), fromEuler(20, 0, 0));
  aircraft.broadcast("EngineFailedDisrupt");
  battle.wait(5);
  const float aloft = changeAfter("");
  for (const auto& [slider, end] :
       {std::pair("Visibility", 1), {"Visibility", 0}, {"Quality", 0}, {"FieldOfView", 0}}) {
    const std::string tap = fmt::format("tap {}/Line/Slider at {}", slider, end);
    EXPECT_GT(changeAfter(tap), 3 * aloft) << tap;
  }
}

}  // namespace
}  // namespace skyrend
