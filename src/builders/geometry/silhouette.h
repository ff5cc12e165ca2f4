#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace skyrend {

/// The soft outline, seen from above with +z at the top, of the solid meshes that are shown at or
/// below an object. The picture reaches `halfSide` metres to each side of it.
std::shared_ptr<Texture> silhouetteOf(Object& root, float halfSide);

}  // namespace skyrend
