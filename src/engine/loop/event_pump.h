/*
 * Owns the opened pad and accelerometer, and keeps the suspended flag, which follows the events
 * that pump() handles, for the game loop to read.
 */
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/input/input.h"

namespace skyrend {

class Display;

/// Turns SDL's events into the engine's input.
class EventPump {
 public:
  explicit EventPump(Display& display);

  void pump();
  bool suspended() const { return suspended_; }

 private:
  void handle(const SDL_Event& event);
  void handleKey(const SDL_KeyboardEvent& event);
  void handleMouseButton(const SDL_MouseButtonEvent& event);
  void handlePad(const SDL_Event& event);
  void choosePad();
  void setSuspended(bool suspended);
  Vec2 fromWindow(int x, int y) const;

  // Must outlive the pump, which keeps only a reference.
  Display& display_;
  std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> pad_{
      nullptr, &SDL_GameControllerClose};
  // Held open because SDL sends updates only for open sensors.
  std::unique_ptr<SDL_Sensor, decltype(&SDL_SensorClose)> accelerometer_{nullptr, &SDL_SensorClose};
  bool suspended_ = false;
};

}  // namespace skyrend
