#pragma once

#include <string>

#include "engine/render/font.h"
#include "engine/render/renderer.h"

namespace skyrend {

/// Text in its object's xy plane, to be read looking along +z. It is not lit.
class TextMesh final : public Renderer {
 public:
  std::string text;
  float size = 1;  ///< m, the height of an em
  Color color;
  TextAlign align = TextAlign::Center;  ///< the point of the text that lies at the object
  Typeface face = Typeface::Regular;

  Bounds bounds() const override;
  void submit(DrawList& list) override;

 private:
  std::shared_ptr<Material> plainMaterial() const override;
};

}  // namespace skyrend
