#pragma once

#include "engine/math/math.h"

namespace skyrend {

/// The size of the picture in pixels, with or without a window.
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static Vec2 size() { return {width_, height_}; }
  static float aspect() { return size().x / size().y; }
  static void setSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
  }

 private:
  static inline int width_ = 1280;
  static inline int height_ = 720;
};

}  // namespace skyrend
