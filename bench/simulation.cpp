// What a game frame costs when nothing is drawn.

#include <numeric>

#include "air_battle.h"
#include "benches.h"
#include "budget.h"
#include "measuring.h"

namespace skyrend {
namespace {

constexpr Budget kPerAircraft{"  per aircraft flying", 16, "us"};
constexpr Budget kCrowding{"192 aircraft against 24, per aircraft", 1.2, "x"};
constexpr Budget kOneMore{"one more AI aircraft in level flight", 15, "us"};

constexpr int kFighters = 48;
constexpr int kMaxFrames = 120 * Clock::kFramesPerSecond;

/// The game's own cost is that of its main thread: the workers' waiting for work is not.
struct Frames {
  std::array<double, kMaxFrames> costs;  ///< s of the main thread's time
  std::array<int, kMaxFrames> flying;    ///< fighters in the air, at the frame's end
  int count;
  int rounds;  ///< summed over the seconds

  std::span<const double> all() const { return {costs.data(), static_cast<std::size_t>(count)}; }
  double perFighter() const {
    const int fighters = std::reduce(flying.begin(), flying.begin() + count);
    return std::reduce(costs.begin(), costs.begin() + count) / std::max(fighters, 1);
  }
  /// Of the frames' costs, each shared among the fighters flying then.
  double slowPerFighter() const {
    std::array<double, kMaxFrames> shares{};
    for (int i = 0; i < count; ++i) shares[i] = costs[i] / std::max(flying[i], 1);
    return percentile({shares.data(), static_cast<std::size_t>(count)}, 99);
  }
  std::string remark() const {
    const int seconds = std::max(count / Clock::kFramesPerSecond, 1);
    return fmt::format("{} fighters and {} rounds in the air",
                       std::reduce(flying.begin(), flying.begin() + count) / std::max(count, 1),
                       rounds / seconds);
  }
};

// Not inlined, so that a profiler can count what a timed frame does and nothing else.
[[gnu::noinline]] double timedFrame() {
  const Stopwatch watch;
  Scene::runFrame();
  return watch.mainThread();
}

void timeFrames(Frames& frames) {
  frames.count = std::min(benchOptions.seconds * Clock::kFramesPerSecond, kMaxFrames);
  for (int i = 0; i < frames.count; ++i) {
    frames.costs[i] = timedFrame();
    frames.flying[i] = AirBattle::fightersFlying();
    if (i % Clock::kFramesPerSecond == 0) frames.rounds += AirBattle::roundsFlying();
  }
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
    AirBattle::loadWhatItNames();
    Frames frames{};
    timeFrames(frames);
    return frames;
  });
}

/// One seed gives one battle, so a frame does the same work in every run. What it costs beyond its
/// cheapest run is the doing of other programs, and taking turns spreads that over the battles.
std::vector<Frames> compare(const std::vector<Sides>& battles) {
  std::vector<Frames> least;
  for (const Sides sides : battles) least.push_back(timeBattle(sides));
  for (int i = 1; i < benchOptions.runs; ++i) {
    for (std::size_t b = 0; b < battles.size(); ++b) {
      const Frames again = timeBattle(battles[b]);
      std::ranges::transform(least[b].costs, again.costs, least[b].costs.begin(), std::ranges::min);
    }
  }
  return least;
}

}  // namespace

void benchDogfight() {
  std::vector<Sides> battles;
  for (const int aircraft : benchOptions.aircraft) battles.push_back({aircraft / 2, aircraft / 2});
  const std::vector<Frames> frames = compare(battles);
  for (std::size_t b = 0; b < frames.size(); ++b) {
    fmt::print("{} aircraft in gun combat\n", benchOptions.aircraft[b]);
    kPerAircraft.report(frames[b].perFighter() * 1e6,
                        fmt::format("{}; 99th percentile {:.1f} us", frames[b].remark(),
                                    frames[b].slowPerFighter() * 1e6));
  }
  const auto sized = [&](int aircraft) {
    const auto found = std::ranges::find(benchOptions.aircraft, aircraft);
    return found == benchOptions.aircraft.end() ? nullptr
                                                : &frames[found - benchOptions.aircraft.begin()];
  };
  if (sized(24) && sized(192)) kCrowding.report(sized(192)->perFighter() / sized(24)->perFighter());
}

void benchLevelFlight() {
  const std::vector<Frames> frames = compare({{0, 0}, {kFighters, 0}});
  const auto frameCost = [](const Frames& f) { return mean(f.all()); };
  kOneMore.report((frameCost(frames[1]) - frameCost(frames[0])) / kFighters * 1e6,
                  fmt::format("the player alone takes {:.0f} us", frameCost(frames[0]) * 1e6));
}

}  // namespace skyrend
