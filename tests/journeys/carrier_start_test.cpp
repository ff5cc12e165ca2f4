/*
 * Plays one carrier start for each side, from the respawn map to the climb away from the ship. The
 * scripted taps must come first, since the aircraft and fleet checked later are looked up after
 * the spawn. Deck checks precede the take-off, because they hold only while he stands there.
 */
#include "engine/physics/physics.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/combat/service/reload.h"
#include "game/core/sea_level.h"
#include "game/flight/sim_aircraft.h"
#include "support/battle.h"
#include "support/test_pilot.h"

namespace skyrend {
namespace {

class JourneyFromACarrier : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Journey, JourneyFromACarrier, testing::Values(kAllies, kAxis));

TEST_P(JourneyFromACarrier, APilotStartsOnTheDeckOfHisOwnFleetAndTakesOff) {
  const bool allied = GetParam() == kAllies;
  Battle battle({.vehicle = allied ? "SBD" : "JAPAN_A6M2",
                 .type = AircraftType::carrier_fighter,
                 .difficulty = GameDiffMode::Hard,
                 .side = GetParam(),
                 .map = "Terrain_Midway"});
  battle.run("key M\ntap Respawn\ntap OK\ntap Carrier\nwait 3");
  battle.picture(allied ? "fleet_map_allies" : "fleet_map_axis");
  battle.run("tap \"Spawn Button\"\nwait 22");
  battle.awaitControls();
  battle.wait(10);
  battle.picture(allied ? "deck_allies" : "deck_axis");

  Object& aircraft = Battle::player();
  const Body& carrier =
      *Battle::object(allied ? "American Fleet" : "Japanese Fleet").getBelow<Body>();
  battle.picture(allied ? "fleet_allies" : "fleet_axis", aircraft, {-110, 40, -110});
  EXPECT_LT(distance(aircraft.position(), carrier.object().position()), 120);
  EXPECT_GT(carrier.speed(), 9);
  // Compared with the ship's velocity, not with zero: parked on a deck moving faster than 9, he
  // must be carried along with it.
  EXPECT_LT(distance(aircraft.get<Body>()->velocity, carrier.velocity), 0.5f);
  EXPECT_TRUE(carrier.getBelow<Reload>()->isReloaded);

  TestPilot::board(aircraft).takeOff({.height = 200, .heading = aircraft.euler().y});
  const auto height = [&] { return aircraft.position().y - seaLevelOrigin().y; };
  // Either outcome ends the wait, so a fall into the sea needn't run out the 90. At height 4 it
  // stops, and the check for 80 below then fails.
  battle.waitUntil([&] { return height() > 80 || height() < 5; }, 90, "it did not leave the deck");
  EXPECT_GT(height(), 80);
  const SimDamagablePart& unit = *aircraft.get<SimDamagablePart>();
  EXPECT_EQ(unit.health, unit.health_total);
}

}  // namespace
}  // namespace skyrend
