/*
 * Takes an offline battle through its whole life: loading, flying, a respawn and the return to the
 * menu. The scripts wait on the loading screen and the scene's name, and the checks between them
 * look at the objects each stage leaves behind.
 */
#include "game/cockpit/controls/advanced_touch_control_controller.h"
#include "game/core/behaviours/snaps.h"
#include "game/core/global.h"
#include "game/flight/sim_aircraft.h"
#include "game/net/proxy/player_manager_net.h"
#include "support/battle.h"

namespace skyrend {
namespace {

TEST(Journey, OfflineBattle) {
  Driver driver({.firstScene = "empty"});
  // The choice is made while the empty scene is up, before MainGamePlay loads.
  Battle::choose({});
  driver.run(R"(
    scene MainGamePlay
    expect-text "Loading terrain" within 1
    expect-text "Loading player" within 6
    expect-text "Creating player" within 5
    expect Loading:Object.active == false within 6
    expect #Player:SimAircraft.altitude > 300
    expect #Player:SimAircraft.fwdAirspeed > 60)");
  const Ref<Object> first = Battle::player();
  // The throttle that holds its height there, so that a player who lets go stays aloft.
  const float height = first->getBelow<SimAircraft>()->altitude;
  EXPECT_NEAR(AdvancedTouchControlController::throttleControl,
              first->get<SnapOnTerrain>()->throttleAt(height), 0.03f);
  EXPECT_EQ(PlayerManagerNET::FindTarget(first->name()), first);

  driver.run(R"(
    send #FlightEnvironment ReSpawnPlayer true
    wait 1
    expect Loading:Object.active == true
    expect Loading:Object.active == false within 8
    expect #Player:SimAircraft.fwdAirspeed > 60)");
  // The reference taken before the respawn must now be empty, and a single PlayerManagerNET must
  // remain: the new aircraft replaces the old one and doesn't join it.
  EXPECT_FALSE(first);
  EXPECT_EQ(Scene::all<PlayerManagerNET>().size(), 1u);

  driver.run(R"(
    send #FlightEnvironment GameStop
    expect Scene.name == MainUI within 1.1)");
  EXPECT_EQ(Global::PreviousSceneName, "MainGamePlay");
}

}  // namespace
}  // namespace skyrend
