#pragma once

// Each measures some of the budgets and prints their lines.

namespace skyrend {

void benchDogfight();
void benchLevelFlight();
void benchSmallThings();
void benchSubmission();
void benchSoftwareDrawing();
void benchLoading();
void benchMemory();
void benchRequests();

}  // namespace skyrend
