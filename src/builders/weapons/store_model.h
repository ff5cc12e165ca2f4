#pragma once

#include "builders/weapons/weapon_sheets.h"
#include "engine/render/mesh.h"

namespace skyrend {

/// Nose towards +z, about its middle. Made once and kept.
std::shared_ptr<Mesh> storeMesh(const StoreSheet& store);

}  // namespace skyrend
