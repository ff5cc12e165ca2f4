#pragma once

#include <optional>

#include "engine/render/gl/handle.h"
#include "engine/render/image.h"

namespace skyrend::gl {

/// Colour and depth to draw into.
class Canvas {
 public:
  enum class Depth { With, Without };

  /// As the window wants it: the bottom row first.
  Canvas(glm::ivec2 size, int samples, Depth depth = Depth::With);
  /// As textures are: the top row first.
  Canvas(glm::ivec2 size, const TextureHandle& texture);

  glm::ivec2 size() const { return size_; }
  int samples() const { return samples_; }
  bool hasDepth() const { return depth_.has_value(); }
  bool topRowFirst() const { return !color_; }

  /// Binds it, and confines drawing to a rectangle measured from the picture's bottom left.
  void use(Rect area) const;
  void use() const { use({0, 0, Vec2(size_).x, Vec2(size_).y}); }
  void confine(Rect area) const;
  void clear(std::optional<Color> color) const;
  /// Stretched to that size.
  void copyTo(GLuint framebuffer, glm::ivec2 size) const;
  GLuint framebuffer() const { return framebuffer_; }
  Image read() const;

 private:
  void attach(const RenderbufferHandle& buffer, GLenum format, GLenum attachment) const;
  glm::ivec4 pixelsOf(Rect area) const;

  glm::ivec2 size_;
  int samples_ = 0;
  FramebufferHandle framebuffer_;
  std::optional<RenderbufferHandle> color_;
  std::optional<RenderbufferHandle> depth_;
};

}  // namespace skyrend::gl
