/*
 * Drains SDL's event queue on each call of pump() and hands on what the engine uses: input goes to
 * InputFeed, quitting and suspension to Device, and F11 to the display. Positions become pixels
 * from the bottom left on the way, and sensor and stick axes take the engine's directions. One pad
 * is in use at a time, and the choice is looked at again when SDL reports that one has come or
 * gone.
 */
#include "engine/loop/event_pump.h"

#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/render/display.h"

namespace skyrend {
namespace {

void feedFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
  // SDL gives fractions of the window from the top left: y 0.25 on a picture 720 high becomes 540.
  InputFeed::touch(event.fingerId, phase, Vec2(event.x, 1 - event.y) * Screen::size());
}

}  // namespace

EventPump::EventPump(Display& display) : display_(display) {
  // Otherwise SDL would also send mouse events for a finger, and one tap would count twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_InitSubSystem(SDL_INIT_SENSOR);
  for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_.reset(SDL_SensorOpen(i));
  }
}

void EventPump::pump() {
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void EventPump::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Device::quit();
    case SDL_APP_WILLENTERBACKGROUND: return setSuspended(true);
    case SDL_APP_DIDENTERFOREGROUND: return setSuspended(false);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::releaseAll();
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return handleKey(event.key);
    case SDL_TEXTINPUT: return InputFeed::text(event.text.text);
    case SDL_MOUSEMOTION: return InputFeed::mouseMove(fromWindow(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return handleMouseButton(event.button);
    case SDL_MOUSEWHEEL: return InputFeed::wheel(event.wheel.preciseY);
    case SDL_FINGERDOWN: return feedFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION: return feedFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP: return feedFinger(event.tfinger, TouchPhase::Ended);
    case SDL_SENSORUPDATE: {
      // The sensor measures what holds the device up, in its upright axes; the game lies sideways.
      const float* force = event.sensor.data;
      // Lying flat, the sensor reads about 9.8 on its z axis, which gives (0, 0, -1).
      return InputFeed::setAcceleration(Vec3(force[1], -force[0], -force[2]) / kGravity);
    }
    default: return handlePad(event);
  }
}

void EventPump::handleKey(const SDL_KeyboardEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  if (event.keysym.scancode != SDL_SCANCODE_F11) {
    InputFeed::key(SDL_GetScancodeName(event.keysym.scancode), down);
  } else if (down && !event.repeat) {
    // Only on the first press, or holding F11 would keep switching back and forth.
    display_.toggleFullscreen();
  }
}

void EventPump::handleMouseButton(const SDL_MouseButtonEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  // The move goes first, since mouseButton begins the touch at the last known position.
  InputFeed::mouseMove(fromWindow(event.x, event.y));
  if (event.button == SDL_BUTTON_LEFT) InputFeed::mouseButton(down);
  if (event.button == SDL_BUTTON_RIGHT) InputFeed::key("Mouse Right", down);
  if (event.button == SDL_BUTTON_MIDDLE) InputFeed::key("Mouse Middle", down);
}

// PadAxis and PadButton are numbered as SDL's are.
void EventPump::handlePad(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED || event.type == SDL_CONTROLLERDEVICEREMOVED) {
    choosePad();
  } else if (event.type == SDL_CONTROLLERAXISMOTION && event.caxis.axis < SDL_CONTROLLER_AXIS_MAX) {
    const auto axis = static_cast<PadAxis>(event.caxis.axis);
    // SDL's range is -32768 to 32767, so without the clamp the lowest value would come out just
    // below -1.
    const float value = clamp(static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX, -1, 1);
    // SDL counts a stick's y downwards, the engine upwards.
    InputFeed::padAxis(axis, axis == PadAxis::LeftY || axis == PadAxis::RightY ? -value : value);
  } else if ((event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) &&
             event.cbutton.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
    InputFeed::padButton(static_cast<PadButton>(event.cbutton.button),
                         event.cbutton.state == SDL_PRESSED);
  }
}

void EventPump::choosePad() {
  // A pad that is still attached stays in use when another is plugged in.
  if (pad_ && SDL_GameControllerGetAttached(pad_.get())) return;
  pad_.reset();
  // Zeroes the axes and releases the buttons that the lost pad may have left held.
  InputFeed::padConnected(false);
  for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i) pad_.reset(SDL_GameControllerOpen(i));
  if (pad_) InputFeed::padConnected(true);
}

void EventPump::setSuspended(bool suspended) {
  if (std::exchange(suspended_, suspended) == suspended) return;
  // Lifts may not arrive while in the background. The release is queued, so it takes effect in the
  // next frame that runs.
  InputFeed::releaseAll();
  Device::announceSuspended(suspended);
}

Vec2 EventPump::fromWindow(int x, int y) const {
  // At a density of 2 on a picture 720 high, (100, 50) becomes (200, 620).
  const Vec2 pixel = Vec2(x, y) * display_.pixelDensity();
  return {pixel.x, Screen::size().y - pixel.y};
}

}  // namespace skyrend
