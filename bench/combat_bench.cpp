/*
 * Times a bullet's whole life in bursts fired from one fighter's gun, and clears the scene down to
 * that fighter after each burst, so that every pass starts alike.
 */
#include <benchmark/benchmark.h>

#include "builders/network_proxy.h"
#include "engine/physics/physics.h"
#include "game/combat/guns/sim_machine_gun.h"
#include "game/core/vehicle_sheets.h"

namespace skyrend {

namespace {

/// From a real barrel, through its first frame, to its removal.
void bulletMadeAndRemoved(benchmark::State& state) {
  constexpr int kBurst = 100;
  Object& fighter =
      Template::get(aiActorPath(VehicleSheets::templates("US_P51D").ai)).instantiate(kUp * 1e4f);
  Scene::runFor(0.1f);
  SimMachineGun& barrel = *fighter.getBelow<SimMachineGun>();
  // Each pass counts as 100 iterations, so 50,000 iterations are 500 passes, and the time shown is
  // for one bullet with its share of the frame.
  while (state.KeepRunningBatch(kBurst)) {
    for (int i = 0; i < kBurst; ++i) barrel.Fire();
    Scene::runFrame();
    for (Object* root : Scene::roots()) {
      if (root != &fighter) root->destroy();
    }
    Scene::settle();
  }
  Scene::shutDown();
}

BENCHMARK(bulletMadeAndRemoved)->Iterations(50000)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace skyrend
