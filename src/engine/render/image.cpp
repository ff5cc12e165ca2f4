/*
 * Stores pixels as four bytes each, row after row in one vector, and fills, reads and saves them.
 * generate() gives each row to one call of its loop body, so threads never write to the same
 * bytes, but `colorAt` must bear being called from several at once.
 */
#include "engine/render/image.h"

#include <stb_image_write.h>

#include <stdexcept>

#include "engine/base/parallel.h"

namespace skyrend {

Image::Image(int width, int height, Color fill)
    : width_(width), height_(height), bytes_(std::size_t{4} * width * height) {
  // The vector starts out zeroed, which is the clear colour already.
  if (fill == colors::kClear) return;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) set(x, y, fill);
  }
}

Image Image::generate(int width, int height, const std::function<Color(Vec2)>& colorAt) {
  Image image(width, height);
  parallelFor(height, 16, [&](int y) {
    for (int x = 0; x < width; ++x) {
      image.set(x, y, colorAt((Vec2(x, y) + 0.5f) / Vec2(width, height)));
    }
  });
  return image;
}

Color Image::at(int x, int y) const {
  const std::uint8_t* pixel = &bytes_.at(std::size_t{4} * (y * width_ + x));
  return Color::bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Image::set(int x, int y, Color color) {
  std::uint8_t* pixel = &bytes_.at(std::size_t{4} * (y * width_ + x));
  // The factor maps 1 to 255 and, as fractions are cut off, 0.5 to 127. Values outside 0 to 1 are
  // clamped.
  for (const float channel : {color.r, color.g, color.b, color.a}) {
    *pixel++ = static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.f) * 255.99f : 0);
  }
}

void Image::savePng(const std::string& path) const {
  if (!stbi_write_png(path.c_str(), width_, height_, 4, bytes_.data(), 4 * width_)) {
    throw std::runtime_error("cannot write the picture " + path);
  }
}

}  // namespace skyrend
