#pragma once

#include <memory>

#include "engine/ui/box.h"

namespace skyrend {

class Texture;

/// A texture or a render target; without one, a plain rectangle of its colour. Icons are the
/// textures "icons/NAME". Give it a size, or it takes the room that it is offered.
class Picture final : public Box {
 public:
  std::shared_ptr<Texture> texture;
  Color color;           ///< multiplies the picture
  bool stretch = false;  ///< fills the box instead of keeping the picture's shape

  void draw(Painter& painter) override;
};

}  // namespace skyrend
