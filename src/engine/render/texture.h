#pragma once

#include <functional>
#include <memory>

#include "engine/render/gpu_copy.h"
#include "engine/render/image.h"

namespace skyrend {

class Node;
class Painter;

/// A picture for materials and the painter. Its pixels are made when it is first drawn, so a run
/// without a display never pays for them: a recipe must own all that it uses.
///
/// The library has "textures/white", "textures/softDot", "textures/softBand" and "textures/puff".
class Texture {
 public:
  enum class Wrap { Repeat, Clamp };

  static std::shared_ptr<Texture> fromImage(Image image, Wrap wrap = Wrap::Repeat);
  /// See Image::generate.
  static std::shared_ptr<Texture> generated(int width, int height,
                                            std::function<Color(Vec2 uv)> colorAt,
                                            Wrap wrap = Wrap::Repeat);
  /// From a recipe for the whole image, which must have that size.
  static std::shared_ptr<Texture> deferred(int width, int height, std::function<Image()> make,
                                           Wrap wrap = Wrap::Repeat);
  /// Shapes and text on a transparent ground, in pixels: dials, markings, icons.
  static std::shared_ptr<Texture> painted(int width, int height,
                                          std::function<void(Painter&)> paint,
                                          Wrap wrap = Wrap::Clamp);
  /// White, with one byte of alpha for each pixel, which must outlive it. It has no mipmaps.
  static std::shared_ptr<Texture> fromMask(int width, int height, const std::uint8_t* alpha);
  /// For a camera to draw into; black until one has.
  static std::shared_ptr<Texture> renderTarget(int width, int height);
  /// `{renderTarget: [256, 128]}`
  static std::shared_ptr<Texture> fromContent(const Node& node);

  int width = 1;
  int height = 1;
  Wrap wrap = Wrap::Repeat;
  bool mipmaps = true;
  // At most one of these is set, and none for a render target.
  std::function<Image()> makeImage;
  std::function<void(Painter&)> paint;
  const std::uint8_t* mask = nullptr;

  Vec2 size() const { return {width, height}; }
  /// Where a display will draw it, starts the recipe for the whole image on another thread, so
  /// that a large generated picture is made while the rest of the scene is built. The image is the
  /// same; without a display nothing runs.
  void makeAhead();
  /// Has the recipe run again before the next picture.
  void changed() { gpu.data.reset(); }

  mutable GpuCopy gpu;

  /// True while a display exists, which is when pixels are wanted.
  static inline bool drawn = false;
};

}  // namespace skyrend
