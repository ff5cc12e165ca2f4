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

struct Frames {
  double mean = 0;   ///< s of CPU
  double slow = 0;   ///< the 99th percentile
  int fighters = 0;  ///< on average
  int rounds = 0;

  std::string remark() const {
    return fmt::format("{} fighters and {} rounds in the air", fighters, rounds);
  }
};

Frames timeFrames(int seconds) {
  std::vector<double> costs;
  int fighters = 0;
  int rounds = 0;
  for (int second = 0; second < seconds; ++second) {
    for (int frame = 0; frame < Clock::kFramesPerSecond; ++frame) {
      const Stopwatch watch;
      Scene::runFrame();
      costs.push_back(watch.cpu());
    }
    fighters += AirBattle::fightersFlying();
    rounds += AirBattle::roundsFlying();
  }
  return {mean(costs), percentile(costs, 99), fighters / seconds, rounds / seconds};
}

Frames dogfight(int fighters) {
  return apart([=] {
    AirBattle battle;
    battle.launch(fighters / 2, fighters / 2);
    battle.awaitGunfire();
    return timeFrames(30);
  });
}

Frames levelFlight(int fighters) {
  return apart([=] {
    AirBattle battle;
    battle.launch(fighters, 0);
    return timeFrames(30);
  });
}

}  // namespace

void benchDogfight() {
  const Frames frames = dogfight(kFighters);
  kFrame.report(frames.mean * 1e3, frames.remark());
  kSlowFrame.report(frames.slow * 1e3);
  const Frames crowded = dogfight(2 * kFighters);
  kTwiceAsMany.report(crowded.mean / frames.mean, crowded.remark());
}

void benchLevelFlight() {
  const double alone = levelFlight(0).mean;
  kOneMore.report((levelFlight(kFighters).mean - alone) / kFighters * 1e6,
                  fmt::format("the player alone takes {:.0f} us", alone * 1e6));
}

}  // namespace skyrend
