// The pitch keys as a newcomer uses them on his first take-off: he holds the key to rotate, and
// taps it to hold the nose where he wants it.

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

}  // namespace
}  // namespace skyrend
