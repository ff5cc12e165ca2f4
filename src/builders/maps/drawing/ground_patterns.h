#pragma once

// Textures that repeat across the land and the water. Those that are the same on every map are in
// the library: "textures/groundDetail", "textures/waves" and "textures/seaPatches".

#include "builders/maps/map_sheet.h"
#include "engine/render/texture.h"

namespace skyrend {

/// A patchwork with hedges and lanes. A field's alpha is the share of farms at which it is tilled.
std::shared_ptr<Texture> fieldPattern(const MapSheet::Palette& palette);
/// The street plan from above. A block's alpha is the share of town at which it is built on.
std::shared_ptr<Texture> streetPattern(const MapSheet::Palette& palette);

}  // namespace skyrend
