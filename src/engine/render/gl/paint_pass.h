#pragma once

#include <unordered_map>

#include "engine/render/gl/canvas.h"
#include "engine/render/gl/program.h"
#include "engine/render/painter.h"

namespace skyrend::gl {

/// Draws what a painter has recorded.
class PaintPass {
 public:
  explicit PaintPass(Programs& programs);

  void draw(const Painter& painter, const Canvas& canvas);
  /// Makes the pixels of a painted texture. That changes the canvas in use, so it comes before a
  /// pass and not when the texture is bound.
  void prepare(const std::shared_ptr<Texture>& texture);
  void prepare(const Material& material);

 private:
  struct Painted {
    std::weak_ptr<Texture> texture;
    std::int64_t lastDrawn = 0;  ///< frame
    int scene = 0;               ///< in which that was
  };

  void makeRoom();

  Programs& programs_;
  std::unordered_map<const Texture*, Painted> painted_;
  VertexArrayHandle layout_;
  BufferHandle corners_;
};

}  // namespace skyrend::gl
