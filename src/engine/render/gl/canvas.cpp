/*
 * Wraps a framebuffer that draws either into renderbuffers of its own or into a given texture. The
 * two store their rows in opposite order, and pixelsOf() and read() even that out, so callers can
 * measure from the bottom left and get images with the top row first.
 */
#include "engine/render/gl/canvas.h"

#include <algorithm>

namespace skyrend::gl {

Canvas::Canvas(glm::ivec2 size, int samples, Depth depth) : size_(size), samples_(samples) {
  attach(color_.emplace(), GL_RGBA8, GL_COLOR_ATTACHMENT0);
  if (depth == Depth::With) attach(depth_.emplace(), GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

Canvas::Canvas(glm::ivec2 size, const TextureHandle& texture) : size_(size) {
  attach(depth_.emplace(), GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  // The colour buffer stays empty here, and that is how topRowFirst() tells the two kinds apart.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void Canvas::attach(const RenderbufferHandle& buffer, GLenum format, GLenum attachment) const {
  GLint mostSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples_, mostSamples), format,
                                   size_.x, size_.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

glm::ivec4 Canvas::pixelsOf(Rect area) const {
  // Rounds both edges rather than the size, so areas that share an edge leave no gap. With the top
  // row first, rows 10 to 30 of 100 start at 100 - 30 = 70.
  const glm::ivec2 low = glm::round(area.corner());
  const glm::ivec2 high = glm::round(area.corner() + area.size());
  return {low.x, topRowFirst() ? size_.y - high.y : low.y, high - low};
}

void Canvas::use(Rect area) const {
  const glm::ivec4 pixels = pixelsOf(area);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
  confine(area);
}

void Canvas::confine(Rect area) const {
  const glm::ivec4 pixels = pixelsOf(area);
  setEnabled(GL_SCISSOR_TEST, pixels != glm::ivec4(0, 0, size_));
  glScissor(pixels.x, pixels.y, pixels.z, pixels.w);
}

// Clears only the area last set by use() or confine(), since the scissor applies to it.
void Canvas::clear(std::optional<Color> color) const {
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  // A clear obeys the depth mask, which earlier drawing may have turned off.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Canvas::copyTo(GLuint framebuffer, glm::ivec2 size) const {
  // Binds this for reading and lifts the scissor, which would cut the copy; the next line then
  // replaces only the drawing side.
  use();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                    size == size_ ? GL_NEAREST : GL_LINEAR);
}

Image Canvas::read() const {
  Image image(size_.x, size_.y);
  use();
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes().data());
  const auto row = [&](int y) { return image.bytes().subspan(4 * y * size_.x, 4 * size_.x); };
  // OpenGL reads from the first row stored, so a picture with its bottom row first is turned over;
  // an odd middle row stays put.
  for (int y = 0; y < size_.y / 2 && !topRowFirst(); ++y) {
    std::ranges::swap_ranges(row(y), row(size_.y - 1 - y));
  }
  return image;
}

}  // namespace skyrend::gl
