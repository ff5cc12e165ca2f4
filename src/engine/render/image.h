#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace skyrend {

/// Pixels in memory: 8-bit sRGB with straight alpha, the top row first.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Color fill = colors::kClear);
  /// Asks for the colour at each pixel's centre, with (0, 0) the top left corner and (1, 1) the
  /// bottom right. Rows are made on several threads.
  static Image generate(int width, int height, const std::function<Color(Vec2 uv)>& colorAt);

  int width() const { return width_; }
  int height() const { return height_; }
  Color at(int x, int y) const;
  void set(int x, int y, Color color);
  /// Red, green, blue and alpha of each pixel.
  std::span<std::uint8_t> bytes() { return bytes_; }
  std::span<const std::uint8_t> bytes() const { return bytes_; }

  /// Throws if the file cannot be written.
  void savePng(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace skyrend
