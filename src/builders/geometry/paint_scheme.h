#pragma once

#include "engine/core.h"

namespace skyrend {

class Texture;

/// An entry of content/vehicles/paint_schemes.yaml.
struct PaintScheme {
  enum class Pattern { Waves, Splinter, Blotches };

  /// Throws ContentError.
  static const PaintScheme& named(const std::string& name);

  std::string title;
  std::vector<Color> upper;  ///< one colour, or those of the pattern
  Pattern pattern = Pattern::Waves;
  Color lower;
  std::optional<Color> sides;  ///< mottled with the upper colours
  float gloss = 0.3f;
  bool metal = false;
  RECORD(title, upper, pattern, lower, sides, gloss, metal);

  /// A seamless tile of the upper colours, for about six metres of skin.
  std::shared_ptr<Texture> camouflage;
};

/// A seamless tile of dark streaks on a clear ground, which run down the picture.
std::shared_ptr<Texture> grimeTexture();

}  // namespace skyrend
