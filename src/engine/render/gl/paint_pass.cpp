/*
 * Draws the recorded batches of a painter onto a canvas, and makes the pixels of textures that are
 * painted by code. prepare() paints such a texture on a canvas of its own, reads it back,
 * straightens its alpha and uploads it; it uses draw(), which in turn prepares the textures of its
 * batches, so painted textures may contain others but never themselves. The table of painted
 * textures holds weak references and serves makeRoom() to decide which pixels to give up.
 */
#include "engine/render/gl/paint_pass.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/color.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/render_system.h"
#include "engine/scene/clock.h"

namespace skyrend::gl {
namespace {

using Corner = Painter::Corner;

/// Divides the colours by their alpha. Clear pixels take the mean colour, so that filtering draws
/// no dark rim around a shape.
void straightenAlpha(Image& image) {
  // Not quite zero, so that a wholly clear image does not divide by zero below.
  Vec4 sum(1e-6f);
  for (int y = 0; y < image.height(); ++y) {
    // The colours are already multiplied by alpha, so the sum divided by its own alpha is a mean
    // in which clear pixels have no weight.
    for (int x = 0; x < image.width(); ++x) sum += toVector(image.at(x, y));
  }
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const Color pixel = image.at(x, y);
      // An opaque pixel is the same in both forms. A half-clear one with red at 0.25 becomes 0.5.
      if (pixel.a == 1) continue;
      image.set(x, y, pixel.a > 0 ? pixel.scaled(1 / pixel.a) : toColor(sum / sum.w).withAlpha(0));
    }
  }
}

unsigned featureFor(Painter::Kind kind) {
  if (kind == Painter::Kind::Box) return Programs::kBoxes;
  return kind == Painter::Kind::Glyph ? Programs::kGlyphs : 0U;
}

}  // namespace

// The vertex array remembers the buffer and the layout of its corners, so draw() only has to bind
// it and fill the buffer.
PaintPass::PaintPass(Programs& programs) : programs_(programs) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  declareAttribute(0, 2, sizeof(Corner), offsetof(Corner, position));
  declareAttribute(1, 2, sizeof(Corner), offsetof(Corner, uv));
  declareAttribute(2, 4, sizeof(Corner), offsetof(Corner, color));
  declareAttribute(3, 4, sizeof(Corner), offsetof(Corner, edgeColor));
  declareAttribute(4, 4, sizeof(Corner), offsetof(Corner, shape));
  declareAttribute(5, 1, sizeof(Corner), offsetof(Corner, blur));
}

void PaintPass::prepare(const std::shared_ptr<Texture>& texture) {
  if (!texture || !texture->paint) return;
  // Noted even if the pixels exist already, since makeRoom() goes by the last frame of use.
  painted_[texture.get()] = {texture, Clock::frameCount(),
                             theSystem<RenderSystem>().scenesUnloaded};
  if (isUploaded(*texture)) return;
  // The texture about to be painted is already in the table, so its pixels count too; being of
  // this frame and scene, it is not dropped itself.
  makeRoom();
  // The canvas goes before the texture is made, so that the two never take memory together.
  Image image = [&] {
    Painter painter(texture->size());
    texture->paint(painter);
    const Canvas canvas(texture->size(), 0, Canvas::Depth::Without);
    canvas.use();
    canvas.clear(colors::kClear);
    draw(painter, canvas);
    return canvas.read();
  }();
  straightenAlpha(image);
  upload(*texture, image);
}

// Templates keep their textures for good, and a visit to the hangar paints one aircraft after the
// other. What is dropped is painted again if it is ever seen.
void PaintPass::makeRoom() {
  constexpr float kMostPixels = 16e6f;
  constexpr int kIdleFrames = Clock::kFramesPerSecond;
  std::vector<Painted> newestFirst;
  // Expired entries go first, so that each lock() below finds a texture.
  std::erase_if(painted_, [](const auto& entry) { return entry.second.texture.expired(); });
  // The loop below walks over copies, which lets it erase from the table on its way.
  for (const auto& [address, each] : painted_) newestFirst.push_back(each);
  std::ranges::sort(newestFirst, std::greater(), &Painted::lastDrawn);

  float pixels = 0;
  // The sum runs from the latest drawn to the oldest, so the limit falls on the oldest. With 10, 5
  // and 4 million pixels the third brings it to 19 million and is surplus, but it goes only if it
  // has also been idle for more than kIdleFrames.
  for (const Painted& each : newestFirst) {
    const std::shared_ptr<Texture> texture = each.texture.lock();
    pixels += texture->size().x * texture->size().y;
    const bool surplus = pixels > kMostPixels && Clock::frameCount() - each.lastDrawn > kIdleFrames;
    // A texture last drawn before a scene was unloaded goes even if there is room.
    if (!surplus && each.scene == theSystem<RenderSystem>().scenesUnloaded) continue;
    texture->changed();
    painted_.erase(texture.get());
  }
}

void PaintPass::prepare(const Material& material) {
  for (const Material::Property& property : material.properties()) prepare(property.texture);
}

void PaintPass::draw(const Painter& painter, const Canvas& canvas) {
  // Must come before any state is set, because painting a texture switches canvas, buffer contents
  // and program.
  for (const Painter::Batch& batch : painter.batches()) prepare(batch.texture);

  canvas.use();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The painter's colours are multiplied by their alpha already, so the source is not multiplied
  // again.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(painter.corners()) * GLsizeiptr{sizeof(Corner)},
               painter.corners().data(), GL_STREAM_DRAW);

  const Vec2 size = painter.size();
  Material material;
  material.shader = "paint";
  // Batches blend over one another, so they keep the order in which they were recorded.
  for (const auto& [kind, texture, clip, first, count] : painter.batches()) {
    material.setTexture("_MainTex", texture);
    Program& program = programs_.get(material, featureFor(kind));
    program.use();
    program.apply(material);
    // Bottom and top are swapped, which puts y = 0 at the upper edge.
    program.setModel(glm::ortho(0.f, size.x, size.y, 0.f));
    // The painter counts y from the top and the canvas from the bottom: at a height of 100, a clip
    // at y = 10 that is 20 high starts at 70.
    canvas.confine({clip.x, size.y - clip.y - clip.height, clip.width, clip.height});
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
  }
}

}  // namespace skyrend::gl
