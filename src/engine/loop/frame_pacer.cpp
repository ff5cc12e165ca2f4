#include "engine/loop/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace skyrend {

int FramePacer::awaitFrames() {
  std::this_thread::sleep_until(due_ - kSlack);
  return framesOwedAt(WallClock::now());
}

int FramePacer::framesOwedAt(WallClock::time_point now) {
  const auto owed = static_cast<int>((now + kSlack - due_) / kFrame) + 1;
  // After a long stall, such as loading, the game goes on from where it was.
  due_ = owed > kMostFrames ? now + kFrame : due_ + owed * kFrame;
  return std::min(owed, kMostFrames);
}

}  // namespace skyrend
