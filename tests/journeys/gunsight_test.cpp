#include "engine/device/screen.h"
#include "engine/ui/box.h"
#include "game/cockpit/cameras/camera_manager.h"
#include "support/battle.h"

namespace skyrend {
namespace {

/// A battle opens in the view from behind the aircraft; under the rules that have a sight, the
/// gun's ring stands ahead of it there from the first moment, and after a look at the cockpit.
TEST(Journey, TheFirstViewFromOutsideShowsWhereTheGunsAim) {
  for (const GameDiffMode rules : {GameDiffMode::Easy, GameDiffMode::Hard}) {
    Battle battle({.difficulty = rules, .mission = "Instant_Dogfight"});
    battle.awaitControls();
    battle.wait(0.5f);
    const Object& ring = Driver::object("White Reticle");
    const auto ahead = [&] {
      const Rect drawn = ring.get<Box>()->screenRect();
      return ring.active() && ring.get<Box>()->enabled() &&
             distance(drawn.center(), Vec2(Screen::size()) / 2.f) < 0.3f * Screen::size().y;
    };
    EXPECT_EQ(Scene::first<CameraManager>()->index, CameraManager::kOutside);
    EXPECT_TRUE(ahead()) << static_cast<int>(rules);
    const CameraManager& views = *Scene::first<CameraManager>();
    bool seenCockpit = false;
    for (int i = 0; i < 4 && !(seenCockpit && views.index == CameraManager::kOutside); ++i) {
      battle.run("key V\nwait 1");
      seenCockpit = seenCockpit || views.index == CameraManager::kCockpit;
    }
    ASSERT_TRUE(seenCockpit && views.index == CameraManager::kOutside) << "the views";
    EXPECT_TRUE(ahead()) << static_cast<int>(rules) << ", back from the cockpit";
  }
}

}  // namespace
}  // namespace skyrend
