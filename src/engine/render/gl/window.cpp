/*
 * Opens a window with an OpenGL ES 3.0 context through SDL, either on a display or offscreen, and
 * takes both down again. The constructor's order matters: hints come before the video service
 * starts, and attributes before the window and context that they shape. Failures go through
 * fail(), which closes what was opened before it throws, because a constructor that throws never
 * reaches the destructor.
 */
#include "engine/render/gl/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/render/gl/handle.h"
#include "engine/render/render_settings.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps its memory until the end; once unloaded, that would count as leaked.
extern "C" int dlclose(void*) { return 0; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
// The leak check may crash on its record of the thread-local storage of the driver's threads.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace skyrend::gl {
namespace {

/// What the drivers that draw on the processor call themselves.
constexpr std::string_view kSoftwareRenderers[] = {"llvmpipe", "softpipe", "Software Rasterizer",
                                                   "SwiftShader"};

}  // namespace

Window::Window(bool visible, const std::string& title, glm::ivec2 size) {
  if (visible) {
    // Left to itself, SDL would fall back on a window that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
  } else {
    // The override priority wins even over a driver named in the environment, to which a plain
    // SDL_SetHint() would give way.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Leaves SIGINT and SIGTERM to end the process, where SDL would turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    fail("there is no display to open a window on (" + std::string(SDL_GetError()) + ")");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_ =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                       size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // Without a window the context stays null, so the one check below catches both failures.
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) fail(SDL_GetError());
  if (!visible) return;
  SDL_GL_SetSwapInterval(1);
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string name = renderer ? renderer : "";
  // Looks for a part of the name, since drivers add details such as versions to it.
  RenderSettings::softwareRenderer = std::ranges::any_of(
      kSoftwareRenderers,
      [&](std::string_view software) { return name.find(software) != std::string::npos; });
}

void Window::fail(const std::string& reason) {
  // The reason is already a string of its own, so SDL calls made while closing cannot alter it.
  close();
  throw std::runtime_error("no OpenGL ES 3.0 context: " + reason);
}

void Window::close() {
  ++contextGeneration;
  // The context goes before the window that it was made for, and the video service last.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::pixels() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

float Window::pixelDensity() const {
  int width = 1;
  SDL_GetWindowSize(window_, &width, nullptr);
  // A window 1440 units wide with 2880 pixels across has a density of 2.
  return static_cast<float>(pixels().x) / static_cast<float>(width);
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

void Window::toggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  // The desktop kind of fullscreen keeps the display's resolution instead of switching its mode.
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace skyrend::gl
