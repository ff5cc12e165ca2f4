/*
 * Runs the game from opening the window to shutting the scene down. Each pass waits until a frame
 * is due, pumps the events, runs the frames owed, adds more while the curtain hurries, and draws
 * one picture.
 */
#include "engine/loop/game_loop.h"

#include <SDL.h>

#include <chrono>

#include "engine/audio/audio.h"
#include "engine/core.h"
#include "engine/device/device.h"
#include "engine/loop/event_pump.h"
#include "engine/loop/frame_pacer.h"
#include "engine/loop/screen_transcript.h"
#include "engine/render/curtain.h"
#include "engine/render/display.h"

namespace skyrend {
namespace {

/// Runs frames that the wall clock has not asked for, but stops in time for the next picture.
void hurryBehindCurtain() {
  constexpr std::chrono::milliseconds kBetweenPictures{100};
  // Checked between frames, so a single long frame can overrun it.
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
  // Made after the load, since it counts from its construction and would otherwise owe frames for
  // the loading time.
  FramePacer pacer;
  while (!Device::quitRequested()) {
    const int frames = pacer.awaitFrames();
    events.pump();
    // Skips frames and drawing alike; awaitFrames still sleeps on each pass, so the loop does not
    // spin.
    if (events.suspended()) continue;
    for (int i = 0; i < frames; ++i) Scene::runFrame();
    hurryBehindCurtain();
    display.draw();
    display.present();
    ScreenTranscript::afterPicture();
  }
  Device::announceQuit();
  Scene::shutDown();
}

}  // namespace skyrend
