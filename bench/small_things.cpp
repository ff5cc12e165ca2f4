// What is done thousands of times a second.

#include <benchmark/benchmark.h>

#include "benches.h"
#include "budget.h"
#include "drive/battle.h"
#include "game/combat/guns/sim_machine_gun.h"
#include "measuring.h"

namespace skyrend {
namespace {

constexpr Budget kBullet{"a bullet made and removed", 5, "us"};
constexpr Budget kBroadcast{"a broadcast over 200 objects", 3, "us"};

/// Keeps the CPU time of one pass in place of printing it.
class PassTime final : public benchmark::BenchmarkReporter {
 public:
  double microseconds = 0;

 private:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    microseconds = runs.front().GetAdjustedCPUTime();
  }
};

double microsecondsFor(const std::function<void()>& work) {
  benchmark::RegisterBenchmark("pass", [&](benchmark::State& state) {
    while (state.KeepRunning()) work();
  })->Unit(benchmark::kMicrosecond);
  PassTime time;
  benchmark::RunSpecifiedBenchmarks(&time);
  benchmark::ClearRegisteredBenchmarks();
  return time.microseconds;
}

// The bullets live through a frame, so that physics takes them in.
double bullet() {
  constexpr int kBurst = 100;
  const Battle battle;
  const Template round = Battle::player().getBelow<SimMachineGun>()->goBullet;
  Scene::load("empty");
  Scene::settle();
  const auto fireBurst = [&] {
    std::array<Object*, kBurst> burst{};
    for (int i = 0; i < kBurst; ++i) burst[i] = &round.instantiate(Vec3(i, 1000, 0));
    Scene::runFrame();
    for (Object* each : burst) each->destroy();
    Scene::settle();
  };
  return microsecondsFor(fireBurst) / kBurst;
}

// Over the player's aircraft, with a message that many of its parts take.
double broadcast() {
  const Battle battle;
  Object& aircraft = Battle::player();
  const auto objects = static_cast<double>(aircraft.subtree().size());
  return microsecondsFor([&] { aircraft.broadcast("SetSide", kAllies); }) * 200 / objects;
}

}  // namespace

void benchSmallThings() {
  kBullet.report(apart(bullet));
  kBroadcast.report(apart(broadcast));
}

}  // namespace skyrend
