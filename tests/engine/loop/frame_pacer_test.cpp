#include "engine/loop/frame_pacer.h"

#include "support/test.h"

namespace skyrend {
namespace {

using namespace std::chrono_literals;

/// The frames run for each of `pictures` that come `apart`, and the game time they make.
struct Paced {
  std::vector<int> frames;
  double gameSeconds = 0;
};

Paced pace(std::chrono::nanoseconds apart, int pictures) {
  const FramePacer::WallClock::time_point start{};
  FramePacer pacer(start);
  Paced paced;
  for (int i = 1; i <= pictures; ++i) {
    paced.frames.push_back(pacer.framesOwedAt(start + i * apart));
    paced.gameSeconds += static_cast<double>(paced.frames.back()) / Clock::kFramesPerSecond;
  }
  return paced;
}

TEST(FramePacer, GameTimeKeepsToTheWallClockDownToTwoPicturesASecond) {
  // A slow software renderer may give a dozen pictures a second, or only a few.
  for (const auto& [apart, perPicture] :
       {std::pair(1'000'000'000ns / 60, 1), {100ms, 6}, {250ms, 15}, {500ms, 30}}) {
    const Paced paced = pace(apart, 20);
    EXPECT_EQ(paced.frames.back(), perPicture) << apart.count() << " ns apart";
    EXPECT_NEAR(paced.gameSeconds, 20 * std::chrono::duration<double>(apart).count(), 0.02)
        << apart.count() << " ns apart";
  }
  // Slower still, the game slows rather than leap a second at a time.
  EXPECT_EQ(pace(1s, 5).frames, std::vector<int>(5, FramePacer::kMostFrames));
}

TEST(FramePacer, AfterALongStallTheGameGoesOnFromWhereItWas) {
  const FramePacer::WallClock::time_point start{};
  FramePacer pacer(start);
  EXPECT_EQ(pacer.framesOwedAt(start + 5s), FramePacer::kMostFrames);  // a scene loading
  EXPECT_EQ(pacer.framesOwedAt(start + 5s + 1'000'000'000ns / 60), 1);
}

}  // namespace
}  // namespace skyrend
