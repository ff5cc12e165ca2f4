// What a game frame costs when nothing is drawn.

#include "air_battle.h"
#include "benches.h"
#include "budget.h"
#include "measuring.h"

namespace skyrend {
namespace {

constexpr Budget kFrame{"24 against 24 in gun combat, a frame", 2, "ms"};
constexpr Budget kSlowFrame{"  its 99th percentile", 4, "ms"};
constexpr Budget kTwiceAsMany{"  96 aircraft against 48", 2.3, "x"};
constexpr Budget kOneMore{"one more AI aircraft in level flight", 15, "us"};

constexpr int kFighters = 48;
constexpr int kSeconds = 30;
constexpr int kRuns = 3;

struct Frames {
  std::array<double, std::size_t{kSeconds} * Clock::kFramesPerSecond> costs;  ///< s of CPU
  int fighters;  ///< summed over the seconds
  int rounds;

  std::string remark() const {
    return fmt::format("{} fighters and {} rounds in the air", fighters / kSeconds,
                       rounds / kSeconds);
  }
};

Frames timeFrames() {
  Frames frames{};
  for (std::size_t i = 0; i < frames.costs.size(); ++i) {
    const Stopwatch watch;
    Scene::runFrame();
    frames.costs[i] = watch.cpu();
    if (i % Clock::kFramesPerSecond != 0) continue;
    frames.fighters += AirBattle::fightersFlying();
    frames.rounds += AirBattle::roundsFlying();
  }
  return frames;
}

/// One seed gives one battle, so a frame does the same work in every run. What it costs beyond its
/// cheapest run is the doing of other programs.
Frames timeBattle(int allies, int axis) {
  const auto run = [=] {
    AirBattle battle;
    battle.launch(allies, axis);
    if (axis > 0) battle.awaitGunfire();
    return timeFrames();
  };
  Frames least = apart(run);
  for (int i = 1; i < kRuns; ++i) {
    std::ranges::transform(least.costs, apart(run).costs, least.costs.begin(), std::ranges::min);
  }
  return least;
}

}  // namespace

void benchDogfight() {
  const Frames frames = timeBattle(kFighters / 2, kFighters / 2);
  kFrame.report(mean(frames.costs) * 1e3, frames.remark());
  kSlowFrame.report(percentile(frames.costs, 99) * 1e3);
  const Frames crowded = timeBattle(kFighters, kFighters);
  kTwiceAsMany.report(mean(crowded.costs) / mean(frames.costs), crowded.remark());
}

void benchLevelFlight() {
  const double alone = mean(timeBattle(0, 0).costs);
  kOneMore.report((mean(timeBattle(kFighters, 0).costs) - alone) / kFighters * 1e6,
                  fmt::format("the player alone takes {:.0f} us", alone * 1e6));
}

}  // namespace skyrend
