/*
 * Each frame adds its scaled length to the time, and a step is due once the time reaches the next
 * multiple of a step.
 */
#include "engine/scene/clock.h"

#include "engine/math/math.h"

namespace skyrend {

float Clock::stepFraction() {
  return clamp01(static_cast<float>((time_ - stepTime()) * kStepsPerSecond));
}

void Clock::beginFrame() {
  ++frames_;
  delta_ = kFrame * scale_;
  time_ += static_cast<double>(scale_) / kFramesPerSecond;
}

void Clock::restart() {
  time_ = sceneStart_ = 0;
  delta_ = kFrame;
  scale_ = 1;
  frames_ = steps_ = 0;
  inStep_ = false;
}

bool Clock::stepIsDue() {
  constexpr double kRounding = 1e-5;
  // Six full-rate frames sum to about 0.1 s, so the fifth step is due even if the sum falls a hair
  // short of 5.
  return time_ * kStepsPerSecond + kRounding >= static_cast<double>(steps_ + 1);
}

}  // namespace skyrend
