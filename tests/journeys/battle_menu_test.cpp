/*
 * Works the menus, prompts and map of a running battle through scripted keys and taps, then checks
 * the game's state behind them. Handles to the old aircraft show whether a respawn has really
 * replaced it, so Battle::player() is asked for again after awaitControls. Some tests change
 * global settings such as the country or the difficulty while the battle runs, and expect what
 * comes next to follow them.
 */
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "game/ai/spawning/ai_unit_lib.h"
#include "game/cockpit/hud/stat_text_manager.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/ui/map/map_ui_controller.h"
#include "support/battle.h"

namespace skyrend {
namespace {

TEST(Journey, PauseAndRespawn) {
  Battle battle;
  battle.run("key Escape");
  const Vec3 pausedAt = Battle::player().position();
  battle.run("wait 1\ntap Settings\ntap Save");
  // Exact equality is meant: the aircraft may not move at all while paused, and saving the
  // settings may not end the pause.
  EXPECT_EQ(Battle::player().position(), pausedAt);

  // A restart is served at once.
  const Ref<Object> first = Battle::player();
  battle.run("tap Restart\nwait 1");
  battle.awaitControls();
  EXPECT_FALSE(first);

  // A respawn from the map waits. Arcade has no choice of location.
  const Ref<Object> second = Battle::player();
  // The old aircraft lives on through the countdown. After 19 of the 20 seconds it is still there,
  // and 2 seconds later it has been replaced.
  battle.run(R"(
    key M
    tap Respawn
    expect-text "20 seconds" within 0.1
    wait 19
    expect-text "1 seconds")");
  EXPECT_TRUE(second);
  battle.wait(2);
  battle.awaitControls();
  EXPECT_FALSE(second);

  battle.run("key Escape\ntap Spectate\nwait 1\ntap Next");
  // A spectator has no aircraft, so nothing may carry the player's tag.
  EXPECT_FALSE(Scene::findTagged("Player"));
  battle.run("key Escape\ntap \"End battle\"\nexpect Scene.name == MainUI within 2");
}

TEST(Journey, APlayerWhoseVehicleIsLostIsShownHowToGoOn) {
  Battle battle;
  const std::string prompt = "You are out of the fight";
  // Checks first that the prompt is absent, so that one left over from the loss before cannot pass
  // for the new one.
  const auto awaitPrompt = [&](float seconds) {
    EXPECT_FALSE(Driver::shows(prompt));
    battle.waitUntil([&] { return Driver::shows(prompt); }, seconds, "no prompt");
  };

  battle.run("wait 11\nkey Backspace down");
  awaitPrompt(10);
  EXPECT_TRUE(Driver::shows("You bailed out."));
  battle.run("key Backspace up\nwait 3\nkey Return\nwait 1");
  battle.awaitControls();
  EXPECT_LT(length(Camera::main()->object().position() - Battle::player().position()), 50)
      << "the view stayed with the parachute";

  // Holding Up pushes the nose down until the aircraft hits the ground.
  battle.run("key Up down");
  awaitPrompt(120);
  EXPECT_TRUE(Driver::shows("You crashed.")) << Driver::object("Reason").get<Text>()->text;
  battle.run("key Up up\ntap Respawn\nwait 1\nexpect-text \"Respawn In\"");
  EXPECT_FALSE(Driver::shows(prompt));

  battle.awaitControls();
  // Damage in the grace time after a spawn would not count, so the hit waits until a second after
  // it.
  battle.wait(Global::spawnGraceDamageTime + 1);
  const Object& aircraft = Battle::player();
  const float health = aircraft.get<SimDamagablePart>()->health_total;
  // Twice the total health is sure to be fatal. The message starts at the wing's hull and goes up
  // through its parents, carrying the amount and the side that dealt it.
  aircraft.findDescendant("LeftWingHull")->sendUp("Damage", Vec2(2 * health, kAxis));
  awaitPrompt(30);
  EXPECT_TRUE(Driver::shows("You were shot down.")) << Driver::object("Reason").get<Text>()->text;
}

TEST(Journey, TheBattlesAdviceStandsBackWhileThePilotIsOutOfTheFight) {
  Battle battle({.mission = "Instant_Dogfight"});
  battle.wait(5);
  const std::string advice = "The enemy comes from ahead.";
  EXPECT_TRUE(Driver::shows(advice));
  // A reference, not a copy, so the checks below read whatever the text says at that moment.
  const std::string& notices = Scene::first<StatTextManager>()->textStatText->text;
  battle.run("key G\nwait 0.5");
  // This also gives the later check its meaning: there has to be a notice before its removal can
  // be seen.
  EXPECT_NE(notices, "") << "the gear says what it does";
  battle.run("key Backspace down");
  battle.waitUntil([] { return Driver::shows("You bailed out."); }, 10, "no prompt");
  EXPECT_FALSE(Driver::shows(advice)) << "the advice is for a pilot who still flies";
  EXPECT_EQ(notices, "") << "the lost aircraft's notices went with it";
  battle.run("key Backspace up\nkey Return\nwait 1");
  battle.awaitControls();
  EXPECT_TRUE(Driver::shows(advice)) << "a new aircraft is flown with the same advice";
}

TEST(Journey, EveryNationsGunStandsOnTheGroundBelowAnAirStart) {
  Battle battle({.difficulty = GameDiffMode::Hard});
  GlobalPilotProfile::selectedCountry = "USA";
  // The 21 seconds outlast the respawn countdown of 20.
  battle.run("key M\ntap Respawn\ntap OK\ntap \"Air start\"\ntap \"AA gun\"\nwait 21");
  const auto expectGun = [&](const std::string& nation) {
    battle.awaitControls();
    EXPECT_TRUE(Battle::player().name().starts_with("AA_" + nation)) << Battle::player().name();
    // The battle began in the air and an air start was tapped before the gun, so a gun left at
    // that height would find no surface within 5 below it.
    EXPECT_TRUE(Physics::raycast(Battle::player().position(), -kUp, 5, layers::kSurfaceMask));
  };
  expectGun("USA");
  for (const char* nation : {"BRITISH", "GERMAN", "JAPAN", "SOVIET"}) {
    GlobalPilotProfile::selectedCountry = nation;
    // From here on the pause menu hands over the gun at once, so a single second replaces the
    // countdown.
    battle.run("key Escape\ntap \"Man an AA gun\"\nwait 1");
    expectGun(nation);
  }
}

TEST(Journey, APauseNeverStopsTheLoading) {
  Battle battle;
  // Escape pauses the battle first; the change of scene must still finish within 2 seconds.
  battle.run(R"(
    key Escape
    send #FlightEnvironment GameStop
    expect Scene.name == MainUI within 2)");
}

TEST(Journey, TacticalMap) {
  Battle battle({.difficulty = GameDiffMode::Hard});
  // The owner's health of -62.5 has to appear on the label as 62%, without its sign or fraction.
  spawnYaml(R"(
    children:
      - {tag: GroundVehicle, layer: 15, OwnerInfo: {}}
      - BaseManagement: {refSpawnLocation: ., ownerHealth: -62.5, team_2_flag: icons/JAPAN}
        SpawnLocation: {locationName: Wake, hideFromMap: true})");
  Template::get(AIUnitLib::GetPrefabPath("JAPAN_A5M"))
      .instantiate(Battle::player().position() + kUp * 2000.f);
  const MapUIController& map = *Scene::first<MapUIController>(Search::All);
  // Counts the markers by colour, as only those that match the style's red exactly are enemies.
  // Renderers without a material are passed over.
  const auto enemyBlips = [&] {
    return std::ranges::count_if(map.tMapTextGroup->allBelow<Renderer>(), [](auto renderer) {
      return renderer->material && renderer->material->color() == Style::color("red");
    });
  };

  battle.run("key M\nwait 8");
  // The camera hangs high above the map, so only the horizontal distance shows whether it is
  // centred on the player.
  const Vec3 offset = map.mapCamera->object().position() - Battle::player().position();
  EXPECT_LT(length(horizontal(offset)), 100);
  EXPECT_NEAR(map.mapCamera->orthographicSize, 10000, 100);
  // As its hint says, the mouse wheel zooms it.
  battle.run("expect-text \"turn the mouse wheel to zoom\"");
  // The pointer is put in the middle of the screen first, so that the wheel turns over the map.
  InputFeed::mouseMove(Vec2(Screen::size()) / 2.f);
  InputFeed::wheel(5);
  battle.wait(1);
  EXPECT_LT(map.mapCamera->orthographicSize, 9000);
  EXPECT_EQ(enemyBlips(), 2);
  EXPECT_TRUE(std::ranges::any_of(Scene::all<TextMesh>(),
                                  [](auto label) { return label->text == "Wake (62%)"; }));

  // The mode changes while the map is open, so markers that are already drawn have to disappear as
  // well.
  GlobalGamePlayInterface::gameDiffMode = GameDiffMode::Realistic;
  battle.wait(4.1f);
  EXPECT_EQ(enemyBlips(), 0);

  battle.run(R"(
    tap Respawn
    tap OK
    tap "Location Row"
    expect "Map Camera:Camera.orthographicSize" < 2500 within 5
    tap Spectate
    expect-text "Unable to spectate while playing!"
    tap OK
    expect-text Throttle)");
  // Back in the cockpit view the map's camera must have stopped.
  EXPECT_FALSE(map.mapCamera->running());
}

TEST(Journey, FasterTime) {
  Battle battle;
  battle.run("tap Time\nkey T\nexpect-text \"Time x4\" within 5");
  const float before = Clock::now();
  battle.wait(1);
  // The wait counts unscaled seconds and the clock scaled ones, so 1 second of waiting moves the
  // clock by 4.
  EXPECT_NEAR(Clock::now() - before, 4, 0.01f);
  battle.picture("faster_time");
  battle.run("key F1");
  battle.picture("keys");

  // A mission may end the battle at any speed.
  battle.run("send #FlightEnvironment GameStop\nexpect Scene.name == MainUI within 2");
  // The speed must not be carried over into the menu.
  EXPECT_EQ(Clock::scale(), 1);
}

}  // namespace
}  // namespace skyrend
