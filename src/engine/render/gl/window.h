#pragma once

#include <memory>
#include <string>

#include "engine/math/math.h"

struct SDL_Window;

namespace skyrend::gl {

/// SDL's video service, a window and its current OpenGL ES 3.0 context.
class Window {
 public:
  /// Throws if any of them cannot be had.
  Window(bool visible, const std::string& title, glm::ivec2 size);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() { close(); }

  glm::ivec2 pixels() const;
  float pixelDensity() const;
  void swap();
  void toggleFullscreen();

 private:
  [[noreturn]] void fail(const std::string& reason);
  void close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace skyrend::gl
