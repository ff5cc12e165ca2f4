#pragma once

#include <memory>
#include <string>

#include "engine/render/image.h"

namespace skyrend {

/// The window and its OpenGL ES context. The game runs the same without one; at most one exists.
class Display {
 public:
  enum class Mode {
    Window,     ///< opens at the size of Screen, which from then on follows the window
    Offscreen,  ///< needs no display server, and follows the size of Screen
  };

  /// Starts SDL's video and events. Throws one line that says why if there is no context to be had.
  explicit Display(Mode mode, const std::string& title = {});
  ~Display();

  /// Draws the cameras and the overlay as the scene stands.
  void draw();
  /// Shows what was drawn, waiting for the monitor where there is one.
  void present();
  /// Draws, and reads the picture back.
  Image capture();
  /// Throws if the file cannot be written.
  void savePng(const std::string& path) { capture().savePng(path); }

  /// Pixels for each unit of SDL's mouse coordinates.
  float pixelDensity() const;
  void toggleFullscreen();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace skyrend
