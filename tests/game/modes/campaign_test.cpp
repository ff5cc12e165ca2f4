#include "engine/device/preferences.h"
#include "game/ai/mission/way_point_ai.h"
#include "game/core/global.h"
#include "game/core/layers.h"
#include "game/modes/campaign/campaign_gameplay_manager.h"
#include "game/modes/campaign/campaign_select_item_control.h"
#include "game/world/sky/sun_moon_controller.h"
#include "support/menu.h"
#include "support/test.h"

namespace skyrend {
namespace {

const CampaignSave kSave("Campaign 1");

CampaignGameplayData war(int bombers, int buildings, float day) {
  CampaignGameplayData state{{}, day, 14, 30};
  state.allies_bomber_count = bombers;
  state.axis_building_count = buildings;
  return state;
}

/// The campaign's rules under the real sky, without the map.
CampaignGameplayManager& openCampaign() {
  CampaignSelectItemControl::selected_campaign_id = "Campaign 1";
  if (!Scene::first<SunMoonController>()) Template::get("objects/Sky").instantiate();
  Object& mission = spawnYaml(R"(
    CampaignGameplayManager: {allies_bomber_total: 100, axis_building_total: 10, axis_air_total: 2}
    CampaignHamburgVictoryCondition: {campaignGameplayManager: .}
  )");
  Scene::runFrame();
  return *mission.get<CampaignGameplayManager>();
}

void openSettings(Menu& menu) {
  menu.run("tap \"To battle\"\ntap \"Open Campaigns\"\ntap \"Campaign 1\"\ntap Proceed");
}

TEST(Campaign, SavesEveryLossInItsStoredForm) {
  const CampaignGameplayManager& campaign = openCampaign();
  for (int i = 0; i < 3; ++i) campaign.send("AIR_kill", 2.f);
  campaign.send("AIR_kill", 1.f);
  campaign.send("BOMBER_kill", 1.f);
  campaign.send("BUILDING_kill", 0.f);
  EXPECT_EQ(Preferences::getString("Campaign 1_ingame"),
            R"({"allies_air_count":-1,"allies_bomber_count":99,"allies_ground_count":-1,)"
            R"("allies_naval_count":-1,"allies_building_count":-1,"axis_air_count":0,)"
            R"("axis_bomber_count":-1,"axis_ground_count":-1,"axis_naval_count":-1,)"
            R"("axis_building_count":10,"day":1.0,"hour":6.0,"minute":0.0})");
}

TEST(Campaign, ADamagedSaveStartsAFreshWarAndWinsNothing) {
  Global::playerSide = kAllies;
  for (const char* text : {"", "null", "{}", "[1]", "{\"day\":", R"({"allies_air_count":"x"})"}) {
    Preferences::setString("Campaign 1_ingame", text);
    const CampaignGameplayManager& campaign = openCampaign();
    Scene::runFor(11);
    EXPECT_EQ(campaign.axis_building_count, 10) << text;
    EXPECT_FALSE(kSave.outcome()) << text;
    campaign.object().destroy();
  }
}

TEST(Campaign, IsDecidedByBuildingsDaysAndBombers) {
  using enum CampaignSave::Outcome;
  const struct {
    CampaignGameplayData state;
    int side;
    std::optional<CampaignSave::Outcome> outcome;
  } cases[] = {
      {war(11, 6, 99), kAllies, {}},   {war(11, 5, 1), kAllies, Won},  {war(11, 5, 1), kAxis, Lost},
      {war(11, 6, 100), kAllies, Won}, {war(10, 6, 1), kAllies, Lost}, {war(10, 6, 1), kAxis, Won},
      {war(10, 5, 1), kAllies, Won},   {war(10, 5, 1), kNoSide, {}},
  };
  for (const auto& each : cases) {
    kSave.reset();
    kSave.store(each.state);
    Global::playerSide = each.side;
    const CampaignGameplayManager& campaign = openCampaign();
    Scene::runFor(11);
    EXPECT_EQ(kSave.outcome(), each.outcome) << &each - cases;
    campaign.object().destroy();
  }
}

TEST(CampaignMenu, KeepsItsSettingsThroughAResetAndLaunchesWithThem) {
  Menu menu;
  kSave.store(war(50, 80, 12));
  openSettings(menu);
  menu.run(R"(
    expect-text "Day 12"
    tap Formations/Line/Slider at 1
    tap "Campaign Difficulty"
    tap Realistic
    tap "Reset Campaign"
    tap No
    expect-text "Day 12"
    tap "Reset Campaign"
    tap Yes
    tap "Start Campaign"
    expect Global.gameDifficultySelector == Realistic
    expect Global.TerrainPrefabName == Terrain_Hamburg
  )");
  EXPECT_FALSE(kSave.state());
  EXPECT_EQ(Global::onlineMode, OnlineMode::Unlimited);
  EXPECT_EQ(Preferences::getString("Campaign 1"),
            R"({"AI_max_count_factor":4,"AI_skill_level":1,"gameMode":1})");
}

void playToTheEnd(const CampaignGameplayData& state, const std::string& news,
                  const std::string& verdict) {
  Menu menu;
  kSave.store(state);
  openSettings(menu);
  menu.run(fmt::format("tap \"Continue Campaign\"\nexpect-text \"{}\" within 20", news));
  EXPECT_EQ(Scene::first<SunMoonController>()->hour, 14);
  menu.run("tap Dismiss within 30");
  openSettings(menu);
  menu.run(fmt::format(R"(
    tap "Continue Campaign"
    expect-text "You have {} this campaign!"
    tap OK
    tap "Reset Campaign"
    tap Yes
    tap "Start Campaign"
    wait 0.1
  )",
                       verdict));
  EXPECT_EQ(Scene::name(), "MainGamePlay");
}

TEST(Journey, CampaignVictory) { playToTheEnd(war(40, 60, 7), "Victory belongs to us!", "won"); }

TEST(Journey, CampaignDefeat) {
  playToTheEnd(war(4, 100, 7), "Too many allied bombers have been destroyed.", "lost");
}

TEST(Campaign, ABomberThatGetsHomeIsNoLoss) {
  Object& environment = spawnYaml("{name: FlightEnvironment, tag: FlightEnvironment}");
  CampaignGameplayManager& campaign = openCampaign();
  campaign.object().setParent(environment);
  const Ref<Object> bomber = Template::get("US/prop_B-24_AI_actor").instantiate(kUp * 2000.f);
  Object& home = spawnYaml(R"(
    {include: ai/Waypoint, position: [0, 2000, 0], WayPoint_AI: {waypointAction: END}}
  )");
  bomber->broadcast("SetWaypoints", std::vector{home.get<WayPoint_AI>()});
  ASSERT_TRUE(runUntil([&] { return !bomber; }, 30));
  EXPECT_EQ(campaign.allies_bomber_count, 100);
}

}  // namespace
}  // namespace skyrend
