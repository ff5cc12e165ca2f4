#include "soak/monkey.h"

#include <malloc.h>

#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/physics/body.h"
#include "game/ai/mission/action_manager_ai.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/surroundings.h"
#include "game/flight/sim_aircraft.h"
#include "soak/soak.h"
#include "support/menu.h"
#include "support/temp_folder.h"
#include "support/test_pilot.h"

namespace skyrend {
namespace {

/// The player chases the nearest enemy in the air and shoots until the game credits the kill.
void shootDownOne(Driver& driver) {
  Object& own = Driver::object("#Player");
  Ref<Object> enemy;
  for (const auto brain : Scene::all<ActionManager_AI>()) {
    Object& aircraft = brain->aircraftRoot();
    if (isDowned(aircraft)) continue;
    if (!enemy || distance(aircraft.position(), own.position()) <
                      distance(enemy->position(), own.position())) {
      enemy = aircraft;
    }
  }
  ASSERT_TRUE(enemy) << "there is nobody to fight";
  // He starts on its tail, and flies and aims from there.
  own.setPose(enemy->pointToWorld({0, 0, -300}), enemy->rotation());
  own.get<Body>()->velocity = enemy->get<Body>()->velocity;
  TestPilot& pilot = TestPilot::board(own);
  const int kills = GlobalGameSession::my_Air_kills;
  const auto chase = [&] {
    if (!enemy) return true;
    const float range = distance(enemy->position(), own.position());
    pilot.aimAt(enemy, enemy->get<Body>()->speed() + 0.06f * (range - 250));
    return false;
  };
  driver.run("key Space down");
  driver.waitUntil([&] { return chase(), GlobalGameSession::my_Air_kills > kills; }, 90,
                   "the enemy was not shot down");
  driver.run("key Space up");
  pilot.destroy();
}

TEST(LongSoak, AMonkeyBreaksNothing) {
  const TempFolder data;
  Driver driver({.seed = static_cast<std::uint64_t>(soakSeed()), .dataFolder = data.path()});
  // On the other seeds he is a newcomer, who can buy nothing.
  if (soakSeed() % 4 != 0) {
    GlobalPilotProfile::SetGoldAmount(50000);
    GlobalPilotProfile::SetSilverAmount(200000);
  }

  Monkey monkey(driver, soakSeed());
  constexpr float kBattleEvery = 300;  // s; he enters more than one battle in each
  const float seconds = soakSeconds(kBattleEvery);
  monkey.roam(seconds);
  fmt::print("seed {}: {}\n", soakSeed(), monkey.report());
  EXPECT_GT(monkey.battles(), static_cast<int>(seconds / kBattleEvery));

  const std::pair balances(Menu::gold(), Menu::xp());
  Device::closeDataFolder();
  Device::openDataFolder(data.path());
  EXPECT_EQ(std::pair(Menu::gold(), Menu::xp()), balances);
  Device::closeDataFolder();
}

TEST(LongSoak, TenBattlesInARowLeaveNothingBehind) {
  Menu menu;
  menu.run(R"(
    tap "To battle"
    tap "Open Dogfight"
    tap "Add Axis"
    tap "Offer JAPAN_A5M"
    type "3"
    tap OK
    tap Fly)");
  gameRandom() = RandomStream(soakSeed());
  std::vector<std::size_t> objects, megabytes;
  for (int battle = 1; battle <= 10; ++battle) {
    menu.run(R"(
      expect Scene.name == MainGamePlay within 1
      expect Loading:Object.active == false within 30
      wait 3)");
    shootDownOne(menu);
    requireSoundGame();
    menu.run(R"(
      key Escape
      tap "End battle" within 1
      tap Dismiss within 20
      wait 2)");
    EXPECT_EQ(Menu::xp(), 100 * battle) << "each is paid for once";
    objects.push_back(Scene::objects(Search::All).size());
    megabytes.push_back(mallinfo2().uordblks >> 20);
    menu.run("tap \"To battle\"\ntap \"Open Dogfight\"\ntap Fly");
  }
  EXPECT_EQ(objects.back(), objects.front());
  EXPECT_LE(megabytes.back(), megabytes[2] + 2) << testing::PrintToString(megabytes);
}

}  // namespace
}  // namespace skyrend
