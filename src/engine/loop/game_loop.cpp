#include "engine/loop/game_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core.h"
#include "engine/device/device.h"
#include "engine/loop/event_pump.h"
#include "engine/render/curtain.h"
#include "engine/render/display.h"

namespace skyrend {
namespace {

/// Says how many frames the wall clock is owed.
class FramePacer {
 public:
  /// Sleeps until that is at least one.
  int awaitFrames() {
    // A display at 60 Hz wakes us about when a frame is due: the slack keeps that from turning
    // into pictures of none and of two frames.
    constexpr auto kSlack = kFrame / 4;
    std::this_thread::sleep_until(due_ - kSlack);
    const auto now = WallClock::now();
    const auto owed = static_cast<int>((now + kSlack - due_) / kFrame) + 1;
    // After a long stall, such as loading, the game goes on from where it was.
    due_ = owed > kMostFrames ? now + kFrame : due_ + owed * kFrame;
    return std::min(owed, kMostFrames);
  }

 private:
  using WallClock = std::chrono::steady_clock;
  static constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / Clock::kFramesPerSecond};
  /// A frame costs about a millisecond: game time keeps to the wall clock down to two pictures a
  /// second, which is what a slow renderer may manage, and slows only below that.
  static constexpr int kMostFrames = Clock::kFramesPerSecond / 2;

  WallClock::time_point due_ = WallClock::now();
};

/// Runs frames that the wall clock has not asked for, but stops in time for the next picture.
void hurryBehindCurtain() {
  constexpr std::chrono::milliseconds kBetweenPictures{100};
  const auto end = std::chrono::steady_clock::now() + kBetweenPictures;
  while (Curtain::hurries() && std::chrono::steady_clock::now() < end) Scene::runFrame();
}

}  // namespace

void runGameLoop(const std::string& title, const std::string& firstScene, bool fullscreen) {
  Display display(Display::Mode::Window, title);
  if (fullscreen) display.toggleFullscreen();
  EventPump events(display);
  if (!Audio::openSpeakers()) logInfo("there is no sound card: playing in silence");
  Device::setUrlOpener([](const std::string& url) { SDL_OpenURL(url.c_str()); });

  Scene::load(firstScene);
  FramePacer pacer;
  while (!Device::quitRequested()) {
    const int frames = pacer.awaitFrames();
    events.pump();
    if (events.suspended()) continue;
    for (int i = 0; i < frames; ++i) Scene::runFrame();
    hurryBehindCurtain();
    display.draw();
    display.present();
  }
  Device::announceQuit();
  Scene::shutDown();
}

}  // namespace skyrend
