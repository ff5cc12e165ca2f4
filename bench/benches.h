#pragma once

// Each measures some of the budgets and prints their lines.

#include <vector>

namespace skyrend {

/// How long and how widely the simulation benches measure.
struct BenchOptions {
  int seconds = 30;                        ///< of each battle that is timed
  int runs = 3;                            ///< of each battle; a frame counts its cheapest
  std::vector<int> aircraft{24, 96, 192};  ///< the sizes of the battles in gun combat
};
inline BenchOptions benchOptions;

void benchDogfight();
void benchLevelFlight();
void benchSmallThings();
void benchSubmission();
void benchSoftwareDrawing();
void benchLoading();
void benchMemory();
void benchRooms();
void benchServices();
void benchRequests();
void benchChat();
void benchVoice();

}  // namespace skyrend
