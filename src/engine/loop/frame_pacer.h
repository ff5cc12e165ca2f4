#pragma once

#include <chrono>

#include "engine/scene/clock.h"

namespace skyrend {

/// Says how many frames the wall clock is owed, so that game time keeps to it however slowly the
/// pictures come.
class FramePacer {
 public:
  using WallClock = std::chrono::steady_clock;
  static constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / Clock::kFramesPerSecond};
  /// A frame costs about a millisecond: game time keeps to the wall clock down to two pictures a
  /// second, which is what a slow renderer may manage, and slows only below that.
  static constexpr int kMostFrames = Clock::kFramesPerSecond / 2;

  explicit FramePacer(WallClock::time_point start = WallClock::now()) : due_(start) {}

  /// Sleeps until that is at least one.
  int awaitFrames();
  /// Those owed at that moment, which is no earlier than the last frame was due.
  int framesOwedAt(WallClock::time_point now);

 private:
  // A display at 60 Hz wakes us about when a frame is due: the slack keeps that from turning
  // into pictures of none and of two frames.
  static constexpr auto kSlack = kFrame / 4;

  WallClock::time_point due_;
};

}  // namespace skyrend
