#include "soak/monkey.h"

#include <malloc.h>

#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "game/core/profile/global_game_session.h"
#include "game/flight/sim_aircraft.h"
#include "soak/soak.h"
#include "support/menu.h"
#include "support/newcomer.h"
#include "support/temp_folder.h"

namespace skyrend {
namespace {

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
  Newcomer newcomer;
  // Dive bombers, which a fighter pilot brings down in a few passes: the subject here is what ten
  // battles leave behind, not how long a duel lasts.
  newcomer.open({"Open Dogfight", "Add Axis", "Only Bombers", "Offer NAZI_STUKA"});
  newcomer.run("type \"3\"\ntap OK\ntap Fly");
  gameRandom() = RandomStream(soakSeed());
  std::vector<std::size_t> objects, megabytes;
  for (int battle = 1; battle <= 10; ++battle) {
    newcomer.run("expect Scene.name == MainGamePlay within 1");
    // He flies from where the battle puts him, and is shot down now and then.
    newcomer.awaitAircraft();
    newcomer.wait(3);
    const int kills = GlobalGameSession::my_Air_kills;
    newcomer.fightUntil([&] { return GlobalGameSession::my_Air_kills > kills; }, 3600,
                        "the enemy was not shot down");
    requireSoundGame();
    newcomer.run(R"(
      key Escape
      tap "End battle" within 1
      tap Dismiss within 20
      wait 2)");
    EXPECT_EQ(Newcomer::xp(), 100 * battle) << "each is paid for once";
    objects.push_back(Scene::objects(Search::All).size());
    megabytes.push_back(mallinfo2().uordblks >> 20);
    newcomer.run("tap \"To battle\"\ntap \"Open Dogfight\"\ntap Fly");
  }
  EXPECT_EQ(objects.back(), objects.front());
  EXPECT_LE(megabytes.back(), megabytes[2] + 2) << testing::PrintToString(megabytes);
}

}  // namespace
}  // namespace skyrend
