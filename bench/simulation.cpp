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

struct Sides {
  int allies;
  int axis;
};

Frames timeBattle(Sides sides) {
  return apart([=] {
    AirBattle battle;
    battle.launch(sides.allies, sides.axis);
    if (sides.axis > 0) battle.awaitGunfire();
    return timeFrames();
  });
}

/// One seed gives one battle, so a frame does the same work in every run. What it costs beyond its
/// cheapest run is the doing of other programs, and taking turns spreads that over both battles.
std::pair<Frames, Frames> compare(Sides first, Sides second) {
  std::pair least{timeBattle(first), timeBattle(second)};
  const auto runAgain = [](Sides sides, Frames& frames) {
    std::ranges::transform(frames.costs, timeBattle(sides).costs, frames.costs.begin(),
                           std::ranges::min);
  };
  for (int i = 1; i < kRuns; ++i) {
    runAgain(first, least.first);
    runAgain(second, least.second);
  }
  return least;
}

}  // namespace

void benchDogfight() {
  const auto [frames, crowded] = compare({kFighters / 2, kFighters / 2}, {kFighters, kFighters});
  kFrame.report(mean(frames.costs) * 1e3, frames.remark());
  kSlowFrame.report(percentile(frames.costs, 99) * 1e3);
  kTwiceAsMany.report(mean(crowded.costs) / mean(frames.costs), crowded.remark());
}

void benchLevelFlight() {
  const auto [alone, escorted] = compare({0, 0}, {kFighters, 0});
  kOneMore.report((mean(escorted.costs) - mean(alone.costs)) / kFighters * 1e6,
                  fmt::format("the player alone takes {:.0f} us", mean(alone.costs) * 1e6));
}

}  // namespace skyrend
