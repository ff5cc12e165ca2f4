// The pitch keys as a newcomer uses them on his first take-off: he holds the key to rotate, and
// taps it to hold the nose where he wants it.

#include "game/combat/turrets/playable_gunner_manager.h"
#include "game/flight/sim_aircraft.h"
#include "support/battle.h"

namespace skyrend {
namespace {

TEST(Journey, HoldingThePitchKeyLiftsOffAndATapMovesTheNoseALittle) {
  Battle battle({.vehicle = "US_P35", .difficulty = GameDiffMode::Hard});
  battle.wait(2);
  const SimAircraft& state = *Battle::player().getBelow<SimAircraft>();
  battle.run("key \"Left Shift\" down\nwait 2\nkey \"Left Shift\" up");
  battle.waitUntil([&] { return state.fwdIndicatedAirspeed > 1.1f * state.stallSpeed; }, 60,
                   "it did not reach its lift-off speed");
  EXPECT_LT(state.altitudeAGL, 2.5f) << "it lifted off by itself";
  battle.run("key S down");
  battle.waitUntil([&] { return state.altitudeAGL > 3; }, 2, "holding the key did not lift it off");
  battle.run("key S up");
  battle.waitUntil([&] { return state.altitudeAGL > 30; }, 30, "it did not climb away");

  for (const char* key : {"S", "W"}) {
    SCOPED_TRACE(key);
    const float before = state.pitchAngle;
    battle.run(fmt::format("key {} down\nwait 0.2\nkey {} up", key, key));
    float moved = 0;
    for (int i = 0; i < 20; ++i) {
      battle.wait(0.1f);
      moved = std::max(moved, std::abs(state.pitchAngle - before));
    }
    EXPECT_GT(moved, 1) << "a tap should show";
    EXPECT_LT(moved, 8) << "a tap should not throw the nose about";
  }
}

/// In a bomber's turret the keys swing the guns: a tap aims, a hold comes round to a new side.
TEST(Journey, InAGunnersSeatATapAimsAndAHoldSwingsTheGunsRound) {
  Battle battle({.vehicle = "US_B24", .type = AircraftType::heavy_bomber});
  battle.run("wait 8\nkey Tab\nwait 0.2");
  battle.tap("Tail Turret", 1);
  battle.wait(1);
  const auto seat =
      Battle::player().findDescendant("Tail Turret Seat")->get<PlayableGunnerManager>();
  ASSERT_TRUE(seat->isSelected);
  const auto swing = [&](float seconds) {
    const float before = seat->yaw;
    battle.run(fmt::format("key D down\nwait {}\nkey D up\nwait 0.5", seconds));
    return std::abs(signedAngle(seat->yaw - before));
  };
  const float tap = swing(0.2f);
  EXPECT_GT(tap, 0.5f) << "a tap should show";
  EXPECT_LT(tap, 4) << "a tap should not throw the sight off the target";
  EXPECT_GT(swing(2), 45) << "holding should swing the guns round";
}

}  // namespace
}  // namespace skyrend
