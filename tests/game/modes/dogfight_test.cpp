/*
 * Drives the instant dogfight panel through scripted taps on a menu, then spawns a battle from the
 * same kind of lists. The panel tests go in through openPanel and judge the outcome by the offers
 * on screen and the panel's static lists and totals. Those statics link them to the last test,
 * which fills the lists and the altitude by hand and lets a spawned mission read them. A save has
 * to be stored before the panel opens.
 */
#include "engine/device/preferences.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "game/ai/mission/way_point_ai.h"
#include "game/ai/spawning/ai_manager_net.h"
#include "game/modes/dogfight/instant_dogfight_panel_controller.h"
#include "support/menu.h"
#include "support/test.h"

namespace skyrend {
namespace {

using Panel = InstantDogfightPanelController;

void openPanel(Menu& menu) { menu.run("tap \"To battle\"\ntap \"Open Dogfight\""); }

// The offers must be showing already. A refused count leaves them open, so another call can follow
// at once; after an accepted one the callers tap the side's button again.
void add(Menu& menu, const std::string& count) {
  menu.run("tap \"Offer NAZI_BF_109E\"\ntype " + count + "\ntap OK");
}

TEST(DogfightPanel, HoldsEntriesAndTheirSumToTheirLimits) {
  Menu menu;
  openPanel(menu);
  for (const char* count : {"4", "4", "4", "4", "2"}) {
    menu.tap("Add Axis");
    add(menu, count);
  }
  menu.tap("Add Axis");
  // The loop above made 4 + 4 + 4 + 4 + 2 = 18. Here 0 and 5 miss the range for one entry, while 3
  // is inside it but would make 21, so it meets the other limit.
  for (const auto& [count, refusal] : {std::pair("0", "between 1 to 4!"),
                                       {"5", "between 1 to 4!"},
                                       {"3", "cannot be more than: 20"}}) {
    add(menu, count);
    menu.run(fmt::format("expect-text \"{}\"\ntap OK", refusal));
  }
  // 18 + 2 = 20 is accepted, so the total may be reached but not passed. The 1 that follows would
  // make 21 and adds no seventh entry.
  add(menu, "2");
  menu.tap("Add Axis");
  add(menu, "1");
  menu.tap("OK");
  EXPECT_FALSE(Driver::object("Add Units").active());
  EXPECT_EQ(Panel::axisList.size(), 6u);

  menu.run("tap \"Entry NAZI_BF_109E\"\nexpect-text \"Remove [2 x \"\ntap Yes");
  EXPECT_EQ(Panel::Count_Total_ai(), 18);
}

/// A style's fill as it shows over what lies under it.
Color shownOver(Color fill, Color under) {
  // A fill of alpha 0.25 over black keeps a quarter of its brightness. The result is opaque, so it
  // can in turn lie under another fill.
  const auto mix = [&](float top, float bottom) { return fill.a * top + (1 - fill.a) * bottom; };
  return {mix(fill.r, under.r), mix(fill.g, under.g), mix(fill.b, under.b), 1};
}

/// The box that asks how many to add is painted in the theme's colours, as every panel is: its
/// strip in the theme's green for a question, its frame, field and buttons in their styles' fills.
TEST(DogfightPanel, TheCountBoxWearsTheTheme) {
  Menu menu;
  openPanel(menu);
  menu.run("tap \"Add Axis\"\ntap \"Offer NAZI_BF_109E\"\nexpect-text \"How many\"\nwait 0.3");
  const Image picture = menu.display().capture();
  // Just inside the left edge, clear of any words and rounded corners.
  const auto paintedIn = [&](const std::string& name) {
    const Rect rect = Driver::object(name).get<Box>()->screenRect();
    // The rectangle's y counts up from the bottom and the picture's rows count down from the top,
    // hence the subtraction.
    const Color pixel =
        picture.at(roundToInt(rect.x + 6), picture.height() - roundToInt(rect.y + rect.height / 2));
    return pixel.withAlpha(1);
  };
  // The field and the decline button lie on the frame, so they are blended over this result and
  // not over black.
  const Color frame = shownOver(Style::named("panel").look().fill, colors::kBlack);
  for (const auto& [part, shown] :
       {std::pair("Border", Style::color("green")),
        {"Message", frame},
        {"Entry", shownOver(Style::named("field").look().fill, frame)},
        {"Accept", Style::named("primary").look().fill},
        {"Decline", shownOver(Style::named("button").look().fill, frame)}}) {
    const Color painted = paintedIn(part);
    EXPECT_LT(distance(Vec3(painted.r, painted.g, painted.b), Vec3(shown.r, shown.g, shown.b)),
              0.02f)
        << part << " is painted " << Value(painted).describe() << ", not the theme's "
        << Value(shown).describe();
  }
  EXPECT_EQ(Driver::object("Message").get<Text>()->shownColor(), Style::named("body").look().color);
}

TEST(DogfightPanel, FiltersByCountryAndThenByType) {
  Menu menu;
  openPanel(menu);
  const auto offered = [](const char* code) {
    return static_cast<bool>(Scene::find(std::string("Offer ") + code));
  };
  // The two filters apply together and change separately: Fighters replaces Bombers but leaves USA
  // in force, and Britain then replaces USA but leaves Fighters.
  menu.run("tap \"Add Allies\"\ntap \"Only USA\"\ntap \"Only Bombers\"");
  EXPECT_TRUE(offered("US_B24") && !offered("US_P51D") && !offered("UK_SPIT_MK1A"));
  EXPECT_FALSE(Scene::find("Only Japan"));
  menu.tap("Only Fighters");
  EXPECT_TRUE(!offered("US_B24") && offered("US_P51D") && !offered("UK_SPIT_MK1A"));
  menu.tap("Only Britain");
  EXPECT_TRUE(!offered("US_P51D") && offered("UK_SPIT_MK1A"));
}

TEST(DogfightPanel, OffersEveryUnitOfTheCatalogueToItsSide) {
  Menu menu;
  openPanel(menu);
  const auto offers = [] {
    std::set<std::string> codes;
    for (const Object* row : Scene::find("Offers")->children()) {
      if (row->active() && row->name().starts_with("Offer ")) codes.insert(row->name().substr(6));
    }
    return codes;
  };
  menu.tap("Add Allies");
  const std::set<std::string> allies = offers();
  menu.run("tap \"Close Add Units\"\ntap \"Add Axis\"");
  const std::set<std::string> axis = offers();
  for (const char* code : {"P38", "US_P47N", "UK_MOSMK6", "SOVIET_IL_4", "US_B17G"}) {
    EXPECT_TRUE(allies.contains(code)) << code;
  }
  for (const char* code : {"JAPAN_PREM_KI_43", "JAPAN_G4M1", "BF109K4", "NAZI_BF110"}) {
    EXPECT_TRUE(axis.contains(code)) << code;
  }
  // Every row of the catalogue but the one that has no number of its own.
  EXPECT_EQ(allies.size() + axis.size(), 62u);
}

TEST(DogfightPanel, TakesFromASaveOnlyWhatItCouldHaveMade) {
  Menu menu;
  // Both allied entries must be dropped, for unit 999 and for a count of 70000, while the axis
  // entry of 2 survives.
  Preferences::setString(
      "InstantDogfightData",
      R"({"alliesList":[{"aiUnit":999,"count":1},{"aiUnit":1,"count":70000}],)"
      R"("axisList":[{"aiUnit":40,"count":2}],"terrainDropdownValue":77,)"
      R"("AI_skill_levelDropdownValue":4,"gameModeDropdownValue":0,"altitudeDropdownValue":2})");
  openPanel(menu);
  EXPECT_EQ(Panel::Count_Total_Allies_ai(), 0);
  // The label now holds no number, and the altitude must still come out as 2000 when Fly is
  // tapped.
  Scene::first<Panel>()->dropdownAltitude->options[2] = "Very high";
  menu.run(R"(
    expect-text "2 x "
    tap Fly
    expect Global.TerrainPrefabName == Terrain_Normandy_1944_v4
    expect InstantDogfightPanelController.ai_skill_level > 0.89
    expect InstantDogfightPanelController.gameAltitude == 2000
  )");
}

TEST(InstantDogfight, GivesEachGroupTheNextSpotAndARouteOfItsOwn) {
  Panel::alliesList = {{AIUnit::US_P51D, 2}, {AIUnit::US_B24, 1}, {AIUnit::US_P51D, 1}};
  Panel::axisList = {{AIUnit::NAZI_BF_109E, 1}};  // which has no spot
  Panel::gameAltitude = 6000;
  const Object& mission = spawnYaml(R"(
    InstantDogfightMainGamePlay: {tBattleCenter: Centre, tSide1_Spawnspots: [A, B], waypoints_side1: [P, Q]}
    children:
      - name: Centre
        children:
          - {name: A, position: [1000, 0, 0]}
          - {name: B, position: [2000, 0, 0]}
          - {name: P, active: false, position: [0, 0, 9000], WayPoint_AI: {}}
          - {name: Q, active: false, WayPoint_AI: {index: 1}}
  )");
  Scene::runFor(23);

  const auto units = mission.allBelow<AIManagerNET>();
  ASSERT_EQ(units.size(), 4u);
  // Groups take the spots in turn and wrap round: the pair shares A at 1000, the bomber gets B at
  // 2000, and the third group is back at A. With the axis group left out, 2 + 1 + 1 makes the four
  // units.
  for (const auto& [unit, x] : {std::pair(0, 1000.f), {1, 1000.f}, {2, 2000.f}, {3, 1000.f}}) {
    EXPECT_TRUE(isNear(units[unit]->object().position(), {x, 6000, 0}));
  }
  EXPECT_EQ(units[0]->waypoints, units[1]->waypoints);
  EXPECT_NE(units[0]->teamID, units[3]->teamID);
  const auto& route = units[3]->waypoints;
  // The route is a loop, its last point leading back to the first.
  EXPECT_EQ(route[1]->NextWP, route[0]);
  EXPECT_EQ(route[0]->teamID, units[3]->teamID);
  EXPECT_NEAR(route[0]->targetSpeed, 129, 0.01f);
  // The point keeps its x and z and is lifted from height 0 to the chosen altitude.
  EXPECT_TRUE(isNear(route[0]->object().position(), {0, 6000, 9000}));
}

}  // namespace
}  // namespace skyrend
